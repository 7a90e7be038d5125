/*
 * Turns the records of the orders table into production orders of a program whose processes
 * already exist. Zlecenia_FD first indexes the processes by operation id and collects the ids of
 * the present orders, then adds the orders of each record whose id is not taken, within the two
 * limits. The final processes left without an order get an inactive one at the end, a step that
 * depends on the records having been handled first. Cell texts for strategy and flow pass through
 * StrategiaFD and PrzeplywFD, which give a default for unknown text.
 */
#include "spreadsheet/zleceniafd.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "platform/resourcestrings.h"
#include "platform/tabelapamieci.h"

namespace {

// Strategia and Przeplyw cells are compared by their first 50 characters; whatever follows is
// ignored.
constexpr int kDlugoscTekstuFD = 50;

int32_t LiczbaZlecenia(const TTabelaPamieci& t, int r, const char* pole)
{
    // A cell without a number counts as 0, so a record with a blank Liczba_Zlecen makes no orders.
    return t.Liczba(r, QString::fromLatin1(pole)).value_or(0);
}

// The process of the record's last operation: the first process that has
// an operation of that Id, else the last process.
class TProcesyWgOperacjiFD {
public:
    // The index is built once, so a record does not scan all operations. It holds plain pointers
    // to processes owned by the program: no process may be removed while it is in use.
    explicit TProcesyWgOperacjiFD(const TProgramProdukcji& pp)
    {
        for (const auto& p : pp.ListaProcesowT)
            for (const auto& o : p->ListaOperacjiTechnol)
                if (!procesy_.contains(o->Id))
                    procesy_.insert(o->Id, p.get());
        // The fallback is null only when there are no processes, and Zlecenia_FD skips the records
        // in that case.
        ostatni_ = pp.ListaProcesowT.empty() ? nullptr : pp.ListaProcesowT.back().get();
    }
    TProcesTech* Proces(const QString& idOperacji) const { return procesy_.value(idOperacji, ostatni_); }

private:
    QHash<QString, TProcesTech*> procesy_;
    TProcesTech* ostatni_ = nullptr;
};

void DodajZleceniaRekordu(TProgramProdukcji& pp, TProcesTech* proces, const TTabelaPamieci& t, int r, int32_t n)
{
    const QString id = t.Tekst(r, QStringLiteral("Id"));
    // A zero or negative n adds nothing.
    for (int32_t k = 1; k <= n; ++k) {
        TZlecenieProd& z = *pp.DodajZlecenieP(proces, nullptr, false);
        // A record "A" with n = 3 gives the orders A.1, A.2 and A.3; with n = 1 the id stays "A".
        z.Id = n > 1 ? id + u'.' + QString::number(k) : id;
        z.Nazwa = t.Tekst(r, QStringLiteral("Nazwa"));
        // The default name is built from the finished id, so numbered orders get different names.
        if (z.Nazwa.isEmpty())
            z.Nazwa = ResStr("Zlecenie ") + z.Id;
        z.Symbol = t.Tekst(r, QStringLiteral("Symbol"));
        z.StrategiaHarm = StrategiaFD(t.Tekst(r, QStringLiteral("Strategia")));
        z.LiczbaSztuk_wZleceniu = LiczbaZlecenia(t, r, "Liczba_Szt");
        z.LiczbaSztuk_wPartii = LiczbaZlecenia(t, r, "Szt_w_partii");
        z.RodzajPrzeplywu = PrzeplywFD(t.Tekst(r, QStringLiteral("Przeplyw")));
        z.SetReleaseDate(LiczbaZlecenia(t, r, "Rozp_int"));
        z.SetDueDate(LiczbaZlecenia(t, r, "Termin_int"));
        z.Status = QLatin1Char('p');
        z.Priorytet = LiczbaZlecenia(t, r, "Priorytet");
        z.Kara = LiczbaZlecenia(t, r, "Kara");
        z.KolorNaGancie = ColorFromRgbText(RandomColourText());
        z.ObliczSciezkeKrytyczna_i_Luzy();
    }
}

// Final processes (no successor) that are the main process of no order.
void DodajZleceniaNieaktywne(TProgramProdukcji& pp)
{
    // Collected before the loop below starts adding orders. Orders without a main process instance
    // mark nothing as used.
    QSet<const TProcesTech*> uzyte;
    for (const auto& z : pp.ListaZlecenP)
        if (z->wProcesuZ)
            uzyte.insert(z->wProcesuZ->wProcesuT);
    // Counts only the orders made here: with five processes of which two qualify, these get
    // priorities 1 and 2.
    int32_t priorytet = 0;
    for (const auto& p : pp.ListaProcesowT) {
        if (uzyte.contains(p.get()) || !p->ListaNastepnikowProcesu.empty())
            continue;
        TZlecenieProd& z = *pp.DodajZlecenieP(p.get(), nullptr, false);
        z.Id = QStringLiteral("Z") + p->Symbol;
        z.Nazwa = QStringLiteral("Zlecenie_") + z.Id;
        z.StrategiaHarm = QStringLiteral("Forward");
        z.SetReleaseDate(0);
        z.SetDueDate(1000);
        z.Status = QLatin1Char('n');
        z.Priorytet = ++priorytet;
        z.KolorNaGancie = ColorFromRgbText(RandomColourText());
        z.ObliczSciezkeKrytyczna_i_Luzy();
    }
}

} // namespace

QString StrategiaFD(const QString& strategia)
{
    return strategia.left(kDlugoscTekstuFD).compare(QLatin1String("backward"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("Backward")
               : QStringLiteral("Forward");
}

uint16_t PrzeplywFD(const QString& przeplyw)
{
    // Compared exactly, letter case included, unlike the strategy: "Niezależny" with a capital
    // gives 1.
    const QString p = przeplyw.left(kDlugoscTekstuFD);
    if (p == QStringLiteral("niezależny"))
        return 2;
    if (p == QStringLiteral("szer.-niezal."))
        return 3;
    return 1;
}

void Zlecenia_FD(TProgramProdukcji& pp, const TTabelaPamieci& mtZlecenia, QStringList& ts)
{
    const TProcesyWgOperacjiFD procesy(pp);
    QSet<QString> zlecenia;
    for (const auto& z : pp.ListaZlecenP)
        zlecenia.insert(z->Id);
    for (int r = 0; r < mtZlecenia.LiczbaRekordow(); ++r) {
        const QString id = mtZlecenia.Tekst(r, QStringLiteral("Id"));
        if (zlecenia.contains(id) || pp.ListaProcesowT.empty())
            continue;
        int32_t n = LiczbaZlecenia(mtZlecenia, r, "Liczba_Zlecen");
        // Orders that were there before the import count too. With 19500 present the limit is
        // min(1000, 500) = 500, so a record asking for 800 gets 500 and a line in ts. At 20000 or
        // more the limit is zero or below and nothing is added.
        const int32_t maks =
            std::min(kMaksZlecenZRekorduFD, kMaksZlecenFD - static_cast<int32_t>(pp.ListaZlecenP.size()));
        if (n > maks) {
            // The limit can be negative when the program already holds more than kMaksZlecenFD
            // orders; the line then shows 0.
            ts << QStringLiteral("XLS zakładka Zlecenia, wiersz ")
                      + QString::number(LiczbaZlecenia(mtZlecenia, r, "Wiersz_Excel"))
                      + QStringLiteral(" - Liczba_Zlecen = ") + QString::number(n)
                      + QStringLiteral(" - przyjęto ") + QString::number(std::max(maks, 0));
            n = maks;
        }
        // New orders are found from the old list size onward, so their final ids, with any ".k"
        // suffix, join the set and block later records with the same id.
        const std::size_t przed = pp.ListaZlecenP.size();
        DodajZleceniaRekordu(pp, procesy.Proces(mtZlecenia.Tekst(r, QStringLiteral("Last_Oper"))), mtZlecenia, r, n);
        for (std::size_t i = przed; i < pp.ListaZlecenP.size(); ++i)
            zlecenia.insert(pp.ListaZlecenP[i]->Id);
    }
    // Has to follow the loop: a process used by a record must not get an inactive order as well.
    DodajZleceniaNieaktywne(pp);
}
