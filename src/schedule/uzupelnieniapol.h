// The complements a resource holds for each of its fields, gathered in one
// pass over its complement list, so that a walk over the fields that asks
// for each field's complements stays linear.
#pragma once
#include <unordered_map>
#include <vector>

class THPole;
class THZasob;
class TUzupelnienieHPola;

// Per field, its complements on the resource in the resource's order; a
// field without any is absent.
using TUzupelnieniaPol = std::unordered_map<const THPole*, std::vector<const TUzupelnienieHPola*>>;
TUzupelnieniaPol UzupelnieniaPol(const THZasob& whz);
