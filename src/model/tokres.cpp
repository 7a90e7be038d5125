#include "model/tokres.h"

TOkres::TOkres() = default;
