/*
 * Holds the names of database tables and columns and moves them between DB_CONF(), a mapping file
 * and two grids. One key list with pointers to members drives both reading and writing, while the
 * grids reach the same fields through the table rows and the column names of a table number.
 * PobierzDane_KonfADO loads a file and shows the columns of table 1. Edits travel back in two
 * steps: DaneConfZeSG copies the grids into DB_CONF(), and only then does ZapiszDane_KonfADO write
 * them to the file.
 */
#include "spreadsheet/mapowaniebazy.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "platform/dialogservice.h"
#include "platform/tinifile.h"

namespace {

// Ties a section and key to a string field of TDB_CONF. As the field is a pointer to member and
// not an address, the same entry works on DB_CONF() and on a temporary object.
struct TKluczMapowania {
    const char* Sekcja;
    const char* Klucz;
    QString TDB_CONF::*Pole;
};

// The key text is made from the field's own name: ("Eksperci", EkspertId) becomes {"Eksperci",
// "EkspertId", &TDB_CONF::EkspertId}. Renaming a field therefore renames its key, and files saved
// before would no longer supply it.
#define ZORV_KLUCZ_MAPY(sekcja, pole) {sekcja, #pole, &TDB_CONF::pole}

// Every key of the file in the order it is written and read.
const std::vector<TKluczMapowania>& KluczeMapowania()
{
    // Built once, at the first call. A field missing from this list is neither read nor saved, and
    // PoleKlucza cannot find it for the grid.
    static const std::vector<TKluczMapowania> klucze = {
        ZORV_KLUCZ_MAPY("Stanowiska", TabStanowiska),
        ZORV_KLUCZ_MAPY("Stanowiska", StanowiskoId),
        ZORV_KLUCZ_MAPY("Stanowiska", StanowiskoNazwa),
        ZORV_KLUCZ_MAPY("Stanowiska", StanowiskoKod),
        ZORV_KLUCZ_MAPY("Stanowiska", StanowiskoWcenter),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", TabProcesyT),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", TabStrukturyProcesow),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", ProcesId),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", ProcesNazwa),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", ProcesKolor),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", ProcesPoprzednik),
        ZORV_KLUCZ_MAPY("Procesy Technologiczne", ProcesNastepnik),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", TabOperacje),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", OperacjaId),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", OperacjaNr),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", OperacjaNazwa),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", OperacjaKod),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", OperacjaStanowisko),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", OperacjaProces),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", Operacja_t),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", Operacja_tpz),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", Operacja_koszt),
        ZORV_KLUCZ_MAPY("Operacje Technologiczne", Operacja_zaz),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", TabZleceniaP),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieId),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieNazwa),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZleceniePrior),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieBatch),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieRelease),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieReleaseDT),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieDueDate),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieDueDateDT),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieKara),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieKolor),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieProcesGlowny),
        ZORV_KLUCZ_MAPY("Zlecenia Produkcyjne", ZlecenieStratHarm),
        ZORV_KLUCZ_MAPY("ProcesyZ", TabProcesyZ),
        ZORV_KLUCZ_MAPY("ProcesyZ", ProcesZZlecenieP),
        ZORV_KLUCZ_MAPY("ProcesyZ", ProcesZId),
        ZORV_KLUCZ_MAPY("ProcesyZ", ProcesZRelease),
        ZORV_KLUCZ_MAPY("ProcesyZ", ProcesZReleaseDT),
        ZORV_KLUCZ_MAPY("ProcesyZ", ProcesZIdProcesuT),
        ZORV_KLUCZ_MAPY("Kalendarz", TabKalendarz),
        ZORV_KLUCZ_MAPY("Kalendarz", PrzerwaStanowisko),
        ZORV_KLUCZ_MAPY("Kalendarz", PrzerwaRozpoczecie),
        ZORV_KLUCZ_MAPY("Kalendarz", PrzerwaDuration),
        ZORV_KLUCZ_MAPY("Kalendarz", PrzerwaOkres),
        ZORV_KLUCZ_MAPY("Kalendarz", PrzerwaOpis),
        ZORV_KLUCZ_MAPY("Kalendarz", PrzerwaKolor),
        ZORV_KLUCZ_MAPY("Eksperci", TabEksperci),
        ZORV_KLUCZ_MAPY("Eksperci", EkspertId),
        ZORV_KLUCZ_MAPY("Eksperci", EkspertNazwa),
        ZORV_KLUCZ_MAPY("Eksperci", EkspertWaga),
        ZORV_KLUCZ_MAPY("Kryteria", TabKryteria),
        ZORV_KLUCZ_MAPY("Kryteria", KryteriumIdEksperta),
        ZORV_KLUCZ_MAPY("Kryteria", KryteriumId),
        ZORV_KLUCZ_MAPY("Kryteria", KryteriumNazwa),
        ZORV_KLUCZ_MAPY("Kryteria", KryteriumWaga),
    };
    return klucze;
}

#undef ZORV_KLUCZ_MAPY

// The label is only shown in column 0; the value of the field goes to column 1. The rows are
// matched by position, so the order of the array below is also the order in the grid.
struct TWierszTabel {
    const char* Etykieta;
    QString TDB_CONF::*Pole;
};

// The rows 1 to 9 of the table grid; a row's number is its table number.
const TWierszTabel kWierszeTabel[] = {
    {"Tab.Stanowiska", &TDB_CONF::TabStanowiska},
    {"Tab.ProcesyT", &TDB_CONF::TabProcesyT},
    {"Tab.StrukturyProcesow", &TDB_CONF::TabStrukturyProcesow},
    {"Tab.Operacje", &TDB_CONF::TabOperacje},
    {"Tab.ZleceniaP", &TDB_CONF::TabZleceniaP},
    {"Tab.ProcesyZ", &TDB_CONF::TabProcesyZ},
    {"Tab.TabKalendarz", &TDB_CONF::TabKalendarz},
    {"Tab.TabEksperci", &TDB_CONF::TabEksperci},
    {"Tab.TabKryteria", &TDB_CONF::TabKryteria},
};

// The column fields of each table number, in their rows' order.
std::vector<const char*> KolumnyTabeli(int nr)
{
    // Each name must match a key of KluczeMapowania letter for letter, since PoleKlucza looks it
    // up there. The name of the table itself is left out because the first grid holds it. An
    // unknown number gives an empty list.
    switch (nr) {
    case 1: return {"StanowiskoId", "StanowiskoNazwa", "StanowiskoKod", "StanowiskoWcenter"};
    case 2: return {"ProcesId", "ProcesNazwa", "ProcesKolor"};
    case 3: return {"ProcesPoprzednik", "ProcesNastepnik"};
    case 4:
        return {"OperacjaId",     "OperacjaNr", "OperacjaNazwa", "OperacjaKod",    "OperacjaStanowisko",
                "OperacjaProces", "Operacja_t", "Operacja_tpz",  "Operacja_koszt", "Operacja_zaz"};
    case 5:
        return {"ZlecenieId",      "ZlecenieNazwa",     "ZleceniePrior", "ZlecenieBatch",
                "ZlecenieRelease", "ZlecenieReleaseDT", "ZlecenieDueDate", "ZlecenieDueDateDT",
                "ZlecenieKara",    "ZlecenieKolor",     "ZlecenieProcesGlowny", "ZlecenieStratHarm"};
    case 6: return {"ProcesZZlecenieP", "ProcesZId", "ProcesZRelease", "ProcesZReleaseDT", "ProcesZIdProcesuT"};
    case 7:
        return {"PrzerwaStanowisko", "PrzerwaRozpoczecie", "PrzerwaDuration", "PrzerwaOkres", "PrzerwaOpis",
                "PrzerwaKolor"};
    case 8: return {"EkspertId", "EkspertNazwa", "EkspertWaga"};
    case 9: return {"KryteriumIdEksperta", "KryteriumId", "KryteriumNazwa", "KryteriumWaga"};
    default: return {};
    }
}

QString TDB_CONF::*PoleKlucza(const char* klucz)
{
    // The comparison is case-sensitive. The callers apply the result to the mapping without
    // testing it, so a name that is not in the key list must never be passed here.
    for (const TKluczMapowania& k : KluczeMapowania())
        if (qstrcmp(k.Klucz, klucz) == 0)
            return k.Pole;
    return nullptr;
}

// A mapping file is text: one that cannot be opened, or holds a NUL byte,
// is not one.
bool CzytelnyPlikMapowania(const QString& plik)
{
    QFile f(plik);
    // A file that does not exist yet passes the check, so a database without a mapping file is not
    // reported as an error.
    if (!f.exists())
        return true;
    // A directory also exists under its path but is not a file, so it is refused before an attempt
    // to read it.
    if (!QFileInfo(plik).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    while (!f.atEnd()) {
        // Reads blocks of 1 << 16 = 65536 bytes, so a large file given by mistake is not loaded
        // whole, and the first NUL byte ends the search.
        const QByteArray kawalek = f.read(1 << 16);
        if (kawalek.contains('\0'))
            return false;
    }
    return f.error() == QFileDevice::NoError;
}

} // namespace

QString PlikKonfADO(const QString& nazwaPlikuBazy)
{
    const QFileInfo baza(nazwaPlikuBazy);
    // Keeps the text before the first dot, not the last: "dane.v2.mdb" gives "dane.dbConf". The
    // result lies in the directory of the database file.
    const QString nazwa = baza.fileName().section(QLatin1Char('.'), 0, 0);
    return baza.dir().filePath(nazwa + QStringLiteral(".dbConf"));
}

bool CzytajKonfADO(const QString& plik, TDB_CONF& wynik)
{
    if (!CzytelnyPlikMapowania(plik))
        return false;
    TIniFile ini(plik);
    // One look at the file for all the keys.
    TIniFile::TBatch raz(ini);
    // The keys are read into a fresh object and copied over at the end. A refused file leaves
    // wynik as it was, while a key absent from an accepted file becomes empty and does not keep
    // its former value.
    TDB_CONF nowe;
    for (const TKluczMapowania& k : KluczeMapowania())
        nowe.*k.Pole = ini.ReadString(QLatin1String(k.Sekcja), QLatin1String(k.Klucz), QString());
    wynik = nowe;
    return true;
}

int PobierzDane_KonfADO(const QString& plik, TStringGrid& sg1, TStringGrid& sg2)
{
    // On failure the mapping and both grids keep their contents. The return value is 0 on either
    // path, so the message is the only sign of a failed load.
    if (!CzytajKonfADO(plik, DB_CONF())) {
        ShowMessage(QStringLiteral("ADO configuration form ") + QFileInfo(plik).fileName()
                    + QStringLiteral(" are not loaded"));
        return 0;
    }
    DaneConfDoSG(1, sg1, sg2);
    return 0;
}

bool ZapiszDane_KonfADO(const QString& plik)
{
    TIniFile ini(plik);
    TIniFile::TBatch zapis(ini);
    bool przyjete = true;
    const TDB_CONF& mapa = DB_CONF();
    // WriteString stands to the left of && so that it runs for every key even after one has
    // failed; with the operands swapped, the first failure would skip all later keys.
    for (const TKluczMapowania& k : KluczeMapowania())
        przyjete = ini.WriteString(QLatin1String(k.Sekcja), QLatin1String(k.Klucz), mapa.*k.Pole) && przyjete;
    // Commit comes first for the same reason: it is carried out even when a key was not accepted,
    // and the result is true only if both succeeded.
    return zapis.Commit() && przyjete;
}

void DaneConfDoSG(int nr, TStringGrid& sg1, TStringGrid& sg2)
{
    const TDB_CONF& mapa = DB_CONF();
    sg1.SetColCount(2);
    // One header row and the nine tables of kWierszeTabel; a table added there needs a larger
    // count here.
    sg1.SetRowCount(10);
    sg1.SetCells(1, 0, QStringLiteral("Table name                "));
    int wiersz = 1;
    for (const TWierszTabel& w : kWierszeTabel) {
        sg1.SetCells(0, wiersz, QLatin1String(w.Etykieta));
        sg1.SetCells(1, wiersz, mapa.*w.Pole);
        ++wiersz;
    }
    const std::vector<const char*> kolumny = KolumnyTabeli(nr);
    sg2.SetColCount(2);
    // A header and one row per column: table 1 has 4 columns and gets 5 rows, while an unknown
    // number leaves only the header.
    sg2.SetRowCount(static_cast<int32_t>(kolumny.size()) + 1);
    // The grid may still show another table's columns, so the rows are emptied before the new
    // names are written.
    for (int r = 0; r < sg2.RowCount(); ++r)
        sg2.SetRows(r, {});
    sg2.SetCells(1, 0, QStringLiteral("Column name                "));
    wiersz = 1;
    for (const char* klucz : kolumny) {
        sg2.SetCells(0, wiersz, QLatin1String(klucz));
        sg2.SetCells(1, wiersz, mapa.*PoleKlucza(klucz));
        ++wiersz;
    }
}

// The labels in column 0 are not read; values are matched by row alone. So nr must be the number
// sg2 was last filled with, or the names would land in another table's fields. For table 8, row 2
// goes to EkspertNazwa. The table names from sg1 are taken over whatever nr is.
void DaneConfZeSG(int nr, const TStringGrid& sg1, const TStringGrid& sg2)
{
    TDB_CONF& mapa = DB_CONF();
    int wiersz = 1;
    for (const TWierszTabel& w : kWierszeTabel)
        mapa.*w.Pole = sg1.Cells(1, wiersz++);
    wiersz = 1;
    for (const char* klucz : KolumnyTabeli(nr))
        mapa.*PoleKlucza(klucz) = sg2.Cells(1, wiersz++);
}
