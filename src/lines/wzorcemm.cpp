/*
 * Turns the description of a process family into processes of the production programme.
 * UtworzRodzineWzorowMM runs a builder once for a family without tables, or once per table number.
 * The builder adds each process with its operations, workstation variants and competence
 * requirements, timing the variants from the loop-time grid. A failed lookup does not stop the
 * build: the gap goes into a list shared by all sets, which is shown after the last one.
 */
#include "lines/wzorcemm.h"

#include "app/obslugaT.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "platform/dialogservice.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

namespace {

// What a build could not find, each text once, in order; shown as one
// message at the end.
class TBrakiMM {
public:
    void Dodaj(const QString& tekst)
    {
        if (!teksty_.contains(tekst))
            teksty_ << tekst;
    }
    void Pokaz() const
    {
        if (!teksty_.isEmpty())
            ShowMessage(teksty_.join(u'\n'));
    }

private:
    QStringList teksty_;
};

// With k at 0 the text is returned as it is, # included; with k = 3, "WP0-S#" becomes "WP0-S3".
QString ZTablicaMM(const QString& wzor, int32_t k)
{
    return k > 0 ? QString(wzor).replace(u'#', QString::number(k)) : wzor;
}

// An empty list gives 0. A component reads the grid when its Wiersz is above 0, so {1, 1} at k = 3
// reads row 4, while {0, 0, 240} with {24, 0, 0, -1} gives 240 minus loop time 24.
int32_t CzasMM(const TCzasMM& czas, const TStringGrid& SG, int32_t k)
{
    int32_t suma = 0;
    for (const TSkladnikCzasuMM& s : czas)
        suma += s.Znak * (s.Wiersz > 0 ? CzasPetliMM(SG, s.Wiersz + s.ZaStol * k) : s.Stala);
    return suma;
}

// The result keeps the order of ListaStanowisk, and that order decides which workstation counts as
// the k-th of a workcenter. The pointers are borrowed from the production system.
std::vector<TStanowisko*> StanowiskaWgWorkcenterMM(const QString& W)
{
    std::vector<TStanowisko*> wynik;
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk)
        if (ws->Workcenter == W)
            wynik.push_back(ws.get());
    return wynik;
}

class TBudowaWzorowMM {
public:
    // Keeps references, so the grid and the list of gaps must outlive the builder. The carrier
    // group is picked once here and is null when there are no groups, which Wymaganie then
    // reports.
    TBudowaWzorowMM(const TStringGrid& SG, TBrakiMM& braki) : SG_(SG), braki_(braki)
    {
        const auto& grupy = SystemProdukcyjny()->ListaGrupKompetencji;
        nosnik_ = grupy.empty() ? nullptr : grupy.front().get();
    }

    void Zestaw(const TRodzinaWzorowMM& rodzina, int32_t k)
    {
        // Starts at null in each call, so processes are linked within one set and not across
        // tables.
        TProcesTech* poprzedni = nullptr;
        for (const TProcesWzoruMM& wzor : rodzina.Procesy) {
            TProcesTech* p = ProgramProdukcji()->DodajProcesT(nullptr, true, false, true, -1);
            p->Nazwa = ZTablicaMM(wzor.Nazwa, k);
            p->Symbol = ZTablicaMM(wzor.Symbol, k);
            for (const TOperacjaWzoruMM& o : wzor.Operacje)
                Operacja(*p, o, k);
            if (rodzina.Polaczone && poprzedni) {
                p->ListaPoprzednikowProcesu.push_back(poprzedni);
                poprzedni->ListaNastepnikowProcesu.push_back(p);
            }
            poprzedni = p;
        }
    }

private:
    void Operacja(TProcesTech& p, const TOperacjaWzoruMM& o, int32_t k)
    {
        TOperacjaTech* op = p.DodajOperacje(true);
        op->Nazwa = ZTablicaMM(o.Nazwa, k);
        op->Kod = ZTablicaMM(o.Kod, k);
        if (o.Nr > 0)
            op->NrOperacji = o.Nr;
        Warianty(*op, o, k);
        if (o.Nosnik)
            Wymaganie(*op, nosnik_, QString());
        if (!o.Suwnica.isEmpty())
            Wymaganie(*op, SystemProdukcyjny()->GrupaKompetencjiByNameOrId(QString(), o.Suwnica, QString(), false),
                      o.Suwnica);
    }

    // An empty id marks the carrier, whose absence has its own text. Many operations may report
    // the same gap, but TBrakiMM keeps it once.
    void Wymaganie(TOperacjaTech& op, TGrupaKompetencji* grupa, const QString& id)
    {
        if (grupa)
            op.DodajKompetencje(nullptr, grupa, 1, 1, -1, -1, 0);
        else if (id.isEmpty())
            braki_.Dodaj(QString::fromUtf8("Brak grupy kompetencji: operacje wzorców nie wymagają zawieszki"));
        else
            braki_.Dodaj(QString::fromUtf8("Nie znaleziono grupy kompetencji: ") + id);
    }

    // When CzasStolu is set, k must lie between 1 and its size. A family built with k = 0 can
    // therefore use such times only through KazdyJakoKtyW, which passes its own j + 1.
    int32_t Czas(const TOperacjaWzoruMM& o, int32_t k) const
    {
        if (!o.CzasStolu)
            return CzasMM(o.Czas, SG_, k);
        return CzasMM((*o.CzasStolu)[static_cast<std::size_t>(k - 1)], SG_, k);
    }

    void Wariant(TOperacjaTech& op, TStanowisko* ws, int32_t t)
    {
        op.DodajUsunWariant(ws, true)->t = t;
    }

    void Warianty(TOperacjaTech& op, const TOperacjaWzoruMM& o, int32_t k)
    {
        // Handled first because this rule does not use W. An unknown identifier is noted and the
        // remaining ones still get their variants.
        if (o.Regula == TRegulaWariantowMM::Nazwane) {
            for (const auto& [id, czas] : o.Nazwane) {
                if (TStanowisko* ws = SystemProdukcyjny()->StanowiskoById(id, false))
                    Wariant(op, ws, CzasMM(czas, SG_, k));
                else
                    braki_.Dodaj(QStringLiteral("TSystemProdukcyjny.StanowiskoById - Resource ID: ") + id
                                 + QStringLiteral(" = nil"));
            }
            return;
        }
        const std::vector<TStanowisko*> w = StanowiskaWgWorkcenterMM(o.W);
        const bool kty = o.Regula == TRegulaWariantowMM::KtyW;
        // For KtyW a workcenter with fewer than k workstations is reported like a missing one, and
        // the operation gets no variants.
        if (w.empty() || (kty && static_cast<std::size_t>(k) > w.size())) {
            braki_.Dodaj(QStringLiteral("Nie znaleziono stanowiska z Workcenter:") + o.W);
            return;
        }
        switch (o.Regula) {
        case TRegulaWariantowMM::WszystkieW:
            for (TStanowisko* ws : w)
                Wariant(op, ws, Czas(o, k));
            break;
        case TRegulaWariantowMM::KtyW:
            // Renames the workstation in the production system itself, so the new name outlasts
            // the build.
            Przemianuj(*w[static_cast<std::size_t>(k - 1)], k);
            Wariant(op, w[static_cast<std::size_t>(k - 1)], Czas(o, k));
            break;
        case TRegulaWariantowMM::KazdyJakoKtyW:
            // Stops at the shorter list: with eight workstations and six time sets, the last two
            // are neither renamed nor given a variant.
            for (std::size_t j = 0; j < w.size() && j < o.CzasStolu->size(); ++j) {
                Przemianuj(*w[j], static_cast<int32_t>(j + 1));
                Wariant(op, w[j], Czas(o, static_cast<int32_t>(j + 1)));
            }
            break;
        case TRegulaWariantowMM::SeriaW:
            for (std::size_t j = 0; j < w.size(); ++j)
                Wariant(op, w[j], CzasPetliMM(SG_, o.SeriaOd + static_cast<int32_t>(j)));
            break;
        case TRegulaWariantowMM::Nazwane:
            break;
        }
    }

    static void Przemianuj(TStanowisko& ws, int32_t k)
    {
        ws.Nazwa = QStringLiteral("SysTransp. ") + QString::number(k);
    }

    const TStringGrid& SG_;
    TBrakiMM& braki_;
    TGrupaKompetencji* nosnik_ = nullptr;
};

} // namespace

int32_t CzasPetliMM(const TStringGrid& SG, int32_t r)
{
    return StrToIntDef(SG.Cells(2, r), 1);
}

void UtworzRodzineWzorowMM(const TRodzinaWzorowMM& rodzina, const TStringGrid& SG)
{
    TBrakiMM braki;
    TBudowaWzorowMM budowa(SG, braki);
    if (rodzina.LiczbaStolow == 0)
        budowa.Zestaw(rodzina, 0);
    for (int32_t k = 1; k <= rodzina.LiczbaStolow; ++k)
        budowa.Zestaw(rodzina, k);
    braki.Pokaz();
}
