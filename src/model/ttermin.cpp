#include "model/ttermin.h"
