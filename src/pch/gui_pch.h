// Precompiled header of the gui library.
#pragma once
#include "pch/core_pch.h"
#include <QMainWindow>
#include <QWidget>
