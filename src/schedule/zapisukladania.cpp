#include "schedule/zapisukladania.h"

#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// The facts of a field, made straight in the room the record keeps for them
// rather than made apart and moved there.
struct TFaktyPola {
    const THPole& whpo;
    operator TFaktyOpisuFull() const { return FaktyOpisuFull(whpo); }
};

} // namespace

void TZapisUkladania::append(const QString& linia)
{
    wpisy_.push_back({linia, TRodzaj::Tekst, -1});
    aktualne_ = false;
}

void TZapisUkladania::DopiszHPole(const QString& poczatek, const THPole& whpo)
{
    // A search writes this for every field it places: the facts are built
    // where they are kept, in room taken once for the schedule's fields.
    if (pola_.capacity() == 0 && whpo.wh)
        Rezerwuj(*whpo.wh);
    wpisy_.push_back({poczatek, TRodzaj::Pole, static_cast<int32_t>(pola_.size())});
    TPole& pole = pola_.emplace_back(TFaktyPola{whpo}, uzupelnienia_.size(), uzupelnienia_.size());
    if (pole.fakty.rodzaj == TFaktyOpisuFull::TRodzaj::Operacja)
        for (const TUzupelnienieHPola* wuz : whpo.ListaUzupelnien) {
            const std::size_t od = terminy_.size();
            for (const TTermin* t : wuz->ListaZajmowanychTerminow)
                terminy_.push_back(*t);
            uzupelnienia_.emplace_back(wuz->FaktyOpisu(), od, terminy_.size());
        }
    pole.doUzupelnienia = uzupelnienia_.size();
    aktualne_ = false;
}

void TZapisUkladania::Rezerwuj(const THarm_RS& wh)
{
    std::size_t pol = 0;
    std::size_t procesow = 0;
    for (const auto& hz : wh.ListaHZlecen) {
        procesow += hz->ListaHProcesow.size();
        for (const auto& hp : hz->ListaHProcesow)
            pol += hp->ListaHPol.size();
    }
    wpisy_.reserve(wpisy_.size() + wh.ListaHZlecen.size() + procesow + pol);
    pola_.reserve(pol);
    uzupelnienia_.reserve(pol);
    terminy_.reserve(pol);
    zlecenia_.reserve(zlecenia_.size() + wh.ListaHZlecen.size());
    procesy_.reserve(procesy_.size() + procesow);
}

void TZapisUkladania::DopiszHZlecenie(const QString& poczatek, const THZlecenie& whz)
{
    zlecenia_.push_back(FaktyOpisu(whz));
    wpisy_.push_back({poczatek, TRodzaj::Zlecenie, static_cast<int32_t>(zlecenia_.size() - 1)});
    aktualne_ = false;
}

void TZapisUkladania::DopiszHProces(const QString& poczatek, const THProces& whp)
{
    procesy_.push_back(FaktyOpisu(whp));
    wpisy_.push_back({poczatek, TRodzaj::Proces, static_cast<int32_t>(procesy_.size() - 1)});
    aktualne_ = false;
}

void TZapisUkladania::clear()
{
    wpisy_.clear();
    pola_.clear();
    uzupelnienia_.clear();
    terminy_.clear();
    zlecenia_.clear();
    procesy_.clear();
    teksty_.clear();
    aktualne_ = true;
}

const QStringList& TZapisUkladania::Teksty() const
{
    if (!aktualne_) {
        teksty_.clear();
        teksty_.reserve(static_cast<qsizetype>(wpisy_.size()));
        for (const TWpis& wpis : wpisy_)
            teksty_.append(Tekst(wpis));
        aktualne_ = true;
    }
    return teksty_;
}

QString TZapisUkladania::Tekst(const TWpis& wpis) const
{
    const auto i = static_cast<std::size_t>(wpis.fakty);
    switch (wpis.rodzaj) {
    case TRodzaj::Tekst: break;
    case TRodzaj::Pole:
        return wpis.tekst + QStringLiteral(" - whpo: ") + OpisFullZFaktow(pola_[i].fakty, OpisUzupelnien(pola_[i]));
    case TRodzaj::Zlecenie: return wpis.tekst + OpisZFaktow(zlecenia_[i]);
    case TRodzaj::Proces: return wpis.tekst + OpisZFaktow(procesy_[i]);
    }
    return wpis.tekst;
}

QString TZapisUkladania::OpisUzupelnien(const TPole& pole) const
{
    QString opis;
    for (std::size_t u = pole.odUzupelnienia; u < pole.doUzupelnienia; ++u) {
        const TUzupelnienie& uz = uzupelnienia_[u];
        QString terminy;
        for (std::size_t t = uz.odTerminu; t < uz.doTerminu; ++t)
            terminy += terminy_[t].OpisFull();
        opis += QStringLiteral("wuz:") + TUzupelnienieHPola::Opis(uz.fakty, terminy);
    }
    return opis;
}
