// The interface language: Polish texts are the program's own; English ones
// come from a translation file beside the program, named like the program
// with the extension ".ENG". The choice is read once at start and a change
// applies at the next start.
#pragma once
#include <QString>

// "POL" or "ENG"; empty before the language was selected or when the
// program has no application object to attach texts to.
extern QString CurrentInterfaceLanguage;

// Reads InterfaceLanguage of section Main and loads or drops the English
// texts. Runs once, before any window exists.
void SelectInterfaceLanguage();
// Stores a choice of the language menu ("POL" or "ENG"); True when stored.
bool SaveInterfaceLanguage(const QString& lng);
// Drops the English texts and clears CurrentInterfaceLanguage (shut-down).
void ReleaseInterfaceLanguage();

// The English module's path: the program's path with the extension ".ENG".
QString EnglishModulePath();
