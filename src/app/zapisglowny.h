// The main window's save command, the question before a model is closed
// and where the save dialog starts.
#pragma once
#include <QString>
#include <functional>

// The writers the save command chooses between.
struct TZapisyModelu {
    // Overwrites the open package, or asks for a name.
    std::function<void()> SaveModel;
    // Asks for a package name and writes the full package.
    std::function<void()> SaveModelPackageAs;
    // Writes the native pair; False when it failed (it said why).
    std::function<bool(const QString&)> ZapiszDane2;
};

// Saves the open model by its path P: a package name goes to SaveModel; an
// existing file ending in ".mro" (any case) is written as the native pair,
// and only a write that succeeded says "Zapisano:" with P; anything else
// goes to SaveModelPackageAs.
void ZapiszModelGlowny(const TZapisyModelu& zapisy);

// The save command: ZapiszModelGlowny with the program's writers.
void ZapiszOtwartyModel();
// Before a command closes the open model: asks whether to save its changes
// (files/zmianymodelu.h) and saves with the save command; true when the
// command may go on.
bool PytajOZapisPrzedZamknieciem();

// The folder the save dialog starts in: the open model's folder when it
// exists, else the Documents folder.
QString FolderZapisu();
