// The commands of the external-data window's tab "Wendax", headless: the
// three imports from the database open on "Tabele DB" and the two reports
// after a generation run. The imports read the tab's choices from the
// window's record; without an open database they say so and leave the open
// model alone.
#pragma once

class TStanForm_db;

// "3. Pobierz dane": the load analysis.
bool PobierzDaneWendax(TStanForm_db& s);
// "2. pobierz dane": the presentation schedule.
bool PobierzDaneWendaxPrez(TStanForm_db& s);
// "2. Pobierz dane" of "Wendax projekt 2": the assembly project when a
// database file was chosen; the database is let go afterwards in any case.
bool PobierzDaneWendaxProj2(TStanForm_db& s);

// "4. Utwórz raport": the general report into the report window, then
// saved as a text file.
void RaportOgolnyWendax();
// "3. Utwórz raport": the project report, the same way. Release and due
// increments that are no integers get a message naming the edit and no
// report; false then.
bool RaportProjektuWendax(const TStanForm_db& s);
