// The small window that shows the generation of the import template: a
// caption, a label and a bar, with the wait cursor while it stands.
#pragma once
#include <memory>

#include "spreadsheet/UGeneratorWzorca.h"

// Shows a new window; the hook of the template generator.
std::unique_ptr<TTemplateProgress> ShowTemplateProgress();
