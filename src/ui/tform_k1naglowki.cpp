// The naming menu of the programme window's matrix headings: which name
// labels the rows and columns of the operation matrices and of the
// process structure.
#include <QActionGroup>
#include <QMenu>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "model/tprogramprodukcji.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/tform_k1.h"

namespace {

// One group of choices in the heading menu. The tag of a choice is pierwszyTag plus its position
// in nazwy, and wybrana is the position to show as checked.
struct TGrupaNazw {
    const char* polski;
    const char* angielski;
    int32_t pierwszyTag;
    std::vector<const char*> nazwy;
    int32_t wybrana;
};

// The title is a disabled item in the interface's language; each choice a
// radio item whose tag's hundreds name its group.
void DodajGrupe(QMenu& menu, TForm_k1& okno, const TGrupaNazw& g)
{
    // The language is detected by translating a known word: if "Nazwa" comes back unchanged, the
    // interface is Polish.
    const bool polski = ResStr("Nazwa") == QStringLiteral("Nazwa");
    menu.addAction(QString::fromUtf8(polski ? g.polski : g.angielski))->setEnabled(false);
    auto* grupa = new QActionGroup(&menu);
    for (std::size_t i = 0; i < g.nazwy.size(); ++i) {
        const int32_t tag = g.pierwszyTag + static_cast<int32_t>(i);
        QAction* a = menu.addAction(ResStr(g.nazwy[i]));
        a->setCheckable(true);
        // Example: the third name of the group starting at 200 has tag 202, and 202 % 100 = 2 is
        // compared with wybrana. This needs pierwszyTag to be a multiple of 100 and fewer than 100
        // names.
        a->setChecked(tag % 100 == g.wybrana);
        a->setData(tag);
        grupa->addAction(a);
        QObject::connect(a, &QAction::triggered, &okno, [&okno, tag] { okno.MenuNaglowkaSGClick(tag); });
    }
}

} // namespace

// Opens the menu only over a fixed row or column and returns whether it did, so the caller can
// offer something else on false. The point p is in viewport coordinates, as indexAt expects.
bool TForm_k1::PokazMenuNaglowkaSG(TStringGridView* widok, QPoint p)
{
    const auto sg = widok->GridModel()->Grid();
    const QModelIndex komorka = widok->indexAt(p);
    if (!sg || !komorka.isValid())
        return false;
    const bool stalaKolumna = komorka.column() < sg->FixedCols();
    const bool stalyWiersz = komorka.row() < sg->FixedRows();
    if (!stalaKolumna && !stalyWiersz)
        return false;
    if (!FMenuNaglowkaSG) {
        FMenuNaglowkaSG = new QMenu(this);
        FMenuNaglowkaSG->setObjectName(QStringLiteral("FMenuNaglowkaSG"));
    }
    FMenuNaglowkaSG->clear();
    // clear() removes the actions but not the QActionGroup objects parented to the menu; without
    // this line they would pile up with each opening.
    qDeleteAll(FMenuNaglowkaSG->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    const Ustawienia_INI* u = O_S ? &O_S->UstawieniaINI : nullptr;
    // The structure grid has the same processes in rows and columns, so one choice serves both,
    // whichever heading was hit.
    if (sg.get() == &stan_->SG_ProcessesStructure) {
        DodajGrupe(*FMenuNaglowkaSG, *this,
                   {"Opis procesów (wiersze i kolumny)", "Process labels (rows and columns)", 300,
                    {"Id", "Nazwa", "Symbol"}, u ? u->iWybranejNazwyProcesow_StrukturyProcesow : 0});
    } else {
        if (stalaKolumna)
            DodajGrupe(*FMenuNaglowkaSG, *this,
                       {"Opis wierszy (stanowiska)", "Row labels (workstations)", 100,
                        {"Id", "Nazwa", "Kod", "Gniazdo"}, u ? u->iWybranejNazwyStanowiska_Operacje_TjTpzKoszt : 0});
        // The corner cell is fixed in both directions and gets both groups, with a disabled "-"
        // between them.
        if (stalyWiersz) {
            if (stalaKolumna)
                FMenuNaglowkaSG->addAction(QStringLiteral("-"))->setEnabled(false);
            DodajGrupe(*FMenuNaglowkaSG, *this,
                       {"Opis kolumn (operacje)", "Column labels (operations)", 200, {"Id", "Nazwa", "Kod"},
                        u ? u->iWybranejNazwyOperacji : 0});
        }
    }
    // popup() returns without waiting; the choice arrives later in MenuNaglowkaSGClick.
    FMenuNaglowkaSG->popup(widok->viewport()->mapToGlobal(p));
    return true;
}

void TForm_k1::MenuNaglowkaSGClick(int32_t tag)
{
    if (!O_S)
        return;
    Ustawienia_INI& u = O_S->UstawieniaINI;
    // The limits mirror the first tags given to DodajGrupe. Tag 103 stores 3, "Gniazdo", for the
    // workstation rows, 201 stores 1 for the operation columns, and 300 upwards belongs to the
    // process structure.
    if (tag < 200) {
        u.iWybranejNazwyStanowiska_Operacje_TjTpzKoszt = tag - 100;
        OdswiezOpisyMacierzyOperacji();
    } else if (tag < 300) {
        u.iWybranejNazwyOperacji = tag - 200;
        OdswiezOpisyMacierzyOperacji();
    } else {
        u.iWybranejNazwyProcesow_StrukturyProcesow = tag - 300;
        OdswiezOpisyStrukturyProcesow();
    }
}

void TForm_k1::OdswiezOpisyMacierzyOperacji()
{
    if (SystemProdukcyjny())
        stan_->OdswiezOpisyMacierzyOperacji(program_, *SystemProdukcyjny());
}

void TForm_k1::OdswiezOpisyStrukturyProcesow()
{
    stan_->OdswiezOpisyStrukturyProcesow(program_);
}
