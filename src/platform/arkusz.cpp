#include "platform/arkusz.h"

TArkusz::~TArkusz() = default;
