// The layout of operation labels on the Gantt chart: eleven items, one per
// datum that a label can show, and the active ones in position order. The
// central object inherits it; the options window shows it in its grid.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tpozycjaopisuop.h"

class TIniFile;
class TStringGrid;

class TOznaczeniaOperacji {
public:
    static constexpr int32_t kLiczbaOpcji = 11;

    TOznaczeniaOperacji() = default;
    virtual ~TOznaczeniaOperacji();
    TOznaczeniaOperacji(const TOznaczeniaOperacji&) = delete;
    TOznaczeniaOperacji& operator=(const TOznaczeniaOperacji&) = delete;

    // The items with a position above 0, sorted by position; they belong to
    // ListaOznaczenOperacji_Wszystkie.
    std::vector<TPozycjaOpisuOp*> ListaOznaczenOperacji;
    // All items, in option order.
    std::vector<std::unique_ptr<TPozycjaOpisuOp>> ListaOznaczenOperacji_Wszystkie;
    // The label pattern of the active items, as last built.
    QString TrescOznaczenia;

    // A new item of option nrOpcji (1..11) with the option's name and symbol,
    // appended to ListaOznaczenOperacji_Wszystkie.
    TPozycjaOpisuOp* DodajPozycjeOznaczeniaOperacji(int32_t nrOpcji, int32_t pozycja, bool nowaLinia,
                                                    const QString& separator);
    // Frees every item, last first, and empties the active list with them.
    void WyczyscListeOznaczenOperacji();
    // Rebuilds the active list and the pattern. Always false.
    bool UtworzListeOznaczenOperacji();
    // Stable by position.
    void SortujListeOznaczenOperacji();
    // The eleven items with their default layout, then the active list.
    void UtworzDomyslneOznaczenia();

    // The text the options window shows above its grid.
    QString EtykietaTresciOznaczenia() const;

    void DaneDoSG_OznaczeniaOperacjiNaGancie(TStringGrid& sg) const;
    void DaneZeSG_OznaczeniaOperacjiNaGancie(TStringGrid& sg);

    // Section "Opis_Operacji". Both do nothing and return false without a
    // file. The save returns false when the file could not be written.
    bool INI_Open_OpisOperacjiNaGancie(const TIniFile* ini);
    bool INI_Save_OpisOperacjiNaGancie(TIniFile* ini) const;

private:
    // The eleven items, each read from ini when given, else the defaults.
    void UtworzOznaczenia(const TIniFile* ini);
};
