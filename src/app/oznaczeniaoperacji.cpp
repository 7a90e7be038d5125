/*
 * Manages what an operation's label on the Gantt chart is made of. A fixed table of options gives
 * each its name, symbol and defaults; from it one entry per option is created, with position,
 * separator and line break optionally read from an INI file. The entries are owned by
 * ListaOznaczenOperacji_Wszystkie, while ListaOznaczenOperacji holds plain pointers to those in
 * use, sorted by position. The entries can be edited through a grid, after which
 * UtworzListeOznaczenOperacji must be called to renew the sorted list and the label text.
 */
#include "app/oznaczeniaoperacji.h"

#include <QStringList>
#include <array>

#include "model/procedury.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "platform/tinifile.h"
#include "platform/tstringgrid.h"

namespace {

const QString kSekcja = QStringLiteral("Opis_Operacji");

// One datum a label can show. The name is the resource text `obiekt`, a
// blank and `cecha` (a resource text too when cechaZasob); an option without
// `obiekt` is named by `cecha` alone.
struct TOpcjaOznaczenia {
    const char* obiekt;
    const char* cecha;
    bool cechaZasob;
    const char* symbol;
    // Place in the label counted from 1; 0 leaves the datum out.
    int32_t pozycja;
    const char* separator;
};

// Option n sits at index n - 1, and n is part of the INI key. Reordering the rows or inserting one
// in the middle would attach saved settings to other options, so new ones belong at the end. By
// default idZl, idP, nrOp and f/b/c/d take positions 1 to 4.
constexpr std::array<TOpcjaOznaczenia, TOznaczeniaOperacji::kLiczbaOpcji> kOpcje = {{
    {"Zlecenie ", "Id", true, "idZl", 1, "."},
    {"Zlecenie ", "Nazwa", true, "nazZl", 0, ""},
    {"Proces", "Id", true, "idP", 2, "."},
    {"Proces", "Nazwa", true, "nazP", 0, ""},
    {"Proces", "Symbol", true, "symP", 0, ""},
    {"Operacja ", "Id", true, "idOp", 0, ""},
    {"Operacja ", "Nr", true, "nrOp", 3, "."},
    {"Operacja ", "Opis", true, "txtOp", 0, ""},
    {"Operacja ", "Kod", true, "kodOp", 0, ""},
    {nullptr, "Zużyty Tj", false, "zuzTj", 0, ""},
    {"Strategia", "f/b/c/d", false, "f/b/c/d", 4, ""},
}};

const TOpcjaOznaczenia* Opcja(int32_t nrOpcji)
{
    // Numbers run from 1, so 0 is refused too and the subtraction below cannot go under the
    // array's start.
    if (nrOpcji < 1 || nrOpcji > TOznaczeniaOperacji::kLiczbaOpcji)
        return nullptr;
    return &kOpcje[static_cast<size_t>(nrOpcji - 1)];
}

QString NazwaOpcji(const TOpcjaOznaczenia& opcja)
{
    const QString cecha = opcja.cechaZasob ? ResStr(opcja.cecha) : QString::fromUtf8(opcja.cecha);
    if (!opcja.obiekt)
        return cecha;
    return ResStr(opcja.obiekt) + QLatin1Char(' ') + cecha;
}

QString Klucz(int32_t nrOpcji, int32_t kolumna)
{
    // Option 3 with column 5 gives "i3_5".
    return QStringLiteral("i%1_%2").arg(nrOpcji).arg(kolumna);
}

// The order must match the cells built in Wiersz. The last three data columns, 3, 4 and 5, are
// also the numbers used in the INI keys, so moving them here alone would part the grid from the
// saved keys. The final value is the column count, 6.
enum Kolumna : int32_t { kNr, kNazwa, kSymbol, kPozycja, kSeparator, kNowaLinia, kLiczbaKolumn };

QStringList Wiersz(const TPozycjaOpisuOp& p)
{
    return {QString::number(p.NrOpcji), p.Nazwa, p.symbol,
            p.Pozycja > 0 ? QString::number(p.Pozycja) : QString(), p.Separator,
            p.NowaLinia ? QStringLiteral("t") : QString()};
}

} // namespace

TOznaczeniaOperacji::~TOznaczeniaOperacji()
{
    WyczyscListeOznaczenOperacji();
}

TPozycjaOpisuOp* TOznaczeniaOperacji::DodajPozycjeOznaczeniaOperacji(int32_t nrOpcji, int32_t pozycja,
                                                                     bool nowaLinia, const QString& separator)
{
    auto p = std::make_unique<TPozycjaOpisuOp>();
    // An unknown number still adds an entry, with its name and symbol left empty.
    if (const TOpcjaOznaczenia* opcja = Opcja(nrOpcji)) {
        p->Nazwa = NazwaOpcji(*opcja);
        p->symbol = QString::fromUtf8(opcja->symbol);
    }
    p->NrOpcji = nrOpcji;
    p->Pozycja = pozycja;
    p->NowaLinia = nowaLinia;
    p->Separator = separator;
    ListaOznaczenOperacji_Wszystkie.push_back(std::move(p));
    // The list keeps ownership; the pointer is valid until the entries are cleared, which every
    // rebuild from defaults or INI does.
    return ListaOznaczenOperacji_Wszystkie.back().get();
}

void TOznaczeniaOperacji::WyczyscListeOznaczenOperacji()
{
    // The borrowed pointers go first, so that none is left pointing to an entry destroyed below.
    ListaOznaczenOperacji.clear();
    while (!ListaOznaczenOperacji_Wszystkie.empty())
        ListaOznaczenOperacji_Wszystkie.pop_back();
}

bool TOznaczeniaOperacji::UtworzListeOznaczenOperacji()
{
    ListaOznaczenOperacji.clear();
    for (const auto& p : ListaOznaczenOperacji_Wszystkie)
        if (p->Pozycja > 0)
            ListaOznaczenOperacji.push_back(p.get());
    // Must come before the text is joined, since the parts are appended in list order.
    SortujListeOznaczenOperacji();
    TrescOznaczenia.clear();
    for (const TPozycjaOpisuOp* p : ListaOznaczenOperacji)
        TrescOznaczenia += p->Opis();
    return false;
}

void TOznaczeniaOperacji::SortujListeOznaczenOperacji()
{
    SortujListe(ListaOznaczenOperacji, [](const TPozycjaOpisuOp* a, const TPozycjaOpisuOp* b) {
        // Compared rather than subtracted, so extreme positions read from a file or the grid
        // cannot overflow.
        return a->Pozycja < b->Pozycja ? -1 : (a->Pozycja > b->Pozycja ? 1 : 0);
    });
}

void TOznaczeniaOperacji::UtworzDomyslneOznaczenia()
{
    UtworzOznaczenia(nullptr);
}

QString TOznaczeniaOperacji::EtykietaTresciOznaczenia() const
{
    return ResStr("Treść oznaczenia:") + QStringLiteral("\r\n") + TrescOznaczenia;
}

void TOznaczeniaOperacji::DaneDoSG_OznaczeniaOperacjiNaGancie(TStringGrid& sg) const
{
    sg.SetColCount(kLiczbaKolumn);
    // One row more than the options, for the heading.
    sg.SetRowCount(kLiczbaOpcji + 1);
    sg.SetRows(0, {QStringLiteral("Nr"), ResStr("Nazwa"), ResStr("Symbol"), QStringLiteral("Pozycja"),
                   QStringLiteral("Separator"), QStringLiteral("Nowa linia")});
    for (int32_t w = 1; w <= kLiczbaOpcji; ++w) {
        const size_t i = static_cast<size_t>(w - 1);
        // Before the entries are created the list is shorter than the table, and the remaining
        // rows are given no cells.
        sg.SetRows(w, i < ListaOznaczenOperacji_Wszystkie.size() ? Wiersz(*ListaOznaczenOperacji_Wszystkie[i])
                                                                  : QStringList());
    }
}

void TOznaczeniaOperacji::DaneZeSG_OznaczeniaOperacjiNaGancie(TStringGrid& sg)
{
    // Row 0 is the heading. Rows are matched to entries by order alone and the number column is
    // not read back, so the grid must not be sorted in between.
    int32_t w = 1;
    for (const auto& p : ListaOznaczenOperacji_Wszystkie) {
        // Blank or non-numeric text takes the option out of the label.
        if (!TryStrToInt(sg.Cells(kPozycja, w), p->Pozycja))
            p->Pozycja = 0;
        p->Separator = sg.Cells(kSeparator, w);
        p->NowaLinia = sg.Cells(kNowaLinia, w) == QLatin1String("t");
        ++w;
    }
    // Shows the values as they were understood: "abc" as a position turns blank, and so does any
    // new-line mark other than "t".
    DaneDoSG_OznaczeniaOperacjiNaGancie(sg);
}

bool TOznaczeniaOperacji::INI_Open_OpisOperacjiNaGancie(const TIniFile* ini)
{
    if (!ini)
        return false;
    UtworzOznaczenia(ini);
    return true;
}

bool TOznaczeniaOperacji::INI_Save_OpisOperacjiNaGancie(TIniFile* ini) const
{
    if (!ini)
        return false;
    TIniFile::TBatch zapis(*ini);
    bool ok = true;
    for (const auto& p : ListaOznaczenOperacji_Wszystkie) {
        // The write stands before "&& ok", so short-circuiting cannot skip it: one failure is
        // remembered, yet the remaining values are still written.
        ok = ini->WriteInteger(kSekcja, Klucz(p->NrOpcji, 3), p->Pozycja) && ok;
        ok = ini->WriteString(kSekcja, Klucz(p->NrOpcji, 4), p->Separator) && ok;
        ok = ini->WriteBool(kSekcja, Klucz(p->NrOpcji, 5), p->NowaLinia) && ok;
    }
    // Commit comes first for the same reason: it runs even when a write has failed.
    return zapis.Commit() && ok;
}

void TOznaczeniaOperacji::UtworzOznaczenia(const TIniFile* ini)
{
    WyczyscListeOznaczenOperacji();
    for (int32_t n = 1; n <= kLiczbaOpcji; ++n) {
        // Within this loop's range Opcja cannot return null, so the result is dereferenced
        // directly.
        const TOpcjaOznaczenia& opcja = *Opcja(n);
        int32_t pozycja = opcja.pozycja;
        QString separator = QString::fromUtf8(opcja.separator);
        bool nowaLinia = false;
        if (ini) {
            // The table's default is the fallback: without the key "i1_3" option 1 keeps position
            // 1.
            pozycja = ini->ReadInteger(kSekcja, Klucz(n, 3), pozycja);
            separator = ini->ReadString(kSekcja, Klucz(n, 4), separator);
            nowaLinia = ini->ReadBool(kSekcja, Klucz(n, 5), nowaLinia);
        }
        DodajPozycjeOznaczeniaOperacji(n, pozycja, nowaLinia, separator);
    }
    // Clearing also emptied the list of entries in use, so it and the label text are rebuilt here.
    UtworzListeOznaczenOperacji();
}
