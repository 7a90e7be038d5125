#include "files/wczytaniezamiast.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include "app/obslugaT.h"
#include "files/czytnik.h"
#include "files/pisarz.h"
#include "files/pakietzorv.h"
#include "files/tekstlokalny.h"
#include "platform/dialogservice.h"

namespace {

// What a reader may change in the central object besides the singletons.
struct TStanOtwartego {
    QByteArray Ustawienia;
    QString Nazwa;
    QString Sciezka;
    QString Symbol;
    QString Uwagi;
    bool TrybJSON = false;
    bool ZmianaLiczbyMaszyn = false;
};

TStanOtwartego Zapamietaj()
{
    TStanOtwartego s;
    QBuffer bufor(&s.Ustawienia);
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    if (!WriteSettingsJson(bufor, statystyka))
        s.Ustawienia.clear();
    s.Nazwa = O_S->NazwaBazy();
    s.Sciezka = O_S->NazwaBazyZeSciezka;
    s.Symbol = O_S->SymbolPakietu;
    s.Uwagi = O_S->Uwagi;
    s.TrybJSON = O_S->TrybJSON;
    s.ZmianaLiczbyMaszyn = O_S->ZmianaLiczbyMaszyn;
    return s;
}

// Time zero and the time unit re-anchor the dates of the model in use, so
// they go back while an empty model is the one in use: the open model's
// dates stay as they were, and a half-read model is not reached.
void Przywroc(TStanOtwartego& s)
{
    if (!s.Ustawienia.isEmpty()) {
        QBuffer bufor(&s.Ustawienia);
        bufor.open(QIODevice::ReadOnly);
        QString statystyka;
        ReadSettingsJson(bufor, true, nullptr, statystyka);
    }
    O_S->SetNazwaBazy(s.Nazwa);
    O_S->NazwaBazyZeSciezka = s.Sciezka;
    O_S->SymbolPakietu = s.Symbol;
    O_S->Uwagi = s.Uwagi;
    O_S->TrybJSON = s.TrybJSON;
    O_S->ZmianaLiczbyMaszyn = s.ZmianaLiczbyMaszyn;
}

bool Czytaj(const std::function<bool()>& czytnik)
{
    try {
        return czytnik();
    } catch (...) {
        MessageDlg(LocalizedText(QStringLiteral("Błąd odczytu: "), QStringLiteral("Read error: ")) + OpisBiezacegoBledu(),
                   TMsgDlgType::mtError, mbOK);
        return false;
    }
}

} // namespace

bool WczytajZamiastOtwartego(const std::function<bool()>& czytnik)
{
    TStanOtwartego stan = Zapamietaj();
    TSingletonyModelu otwarty = O_S->ZamienModel({});
    O_S->KonstruktoryRPX();
    if (!Czytaj(czytnik)) {
        // The half-read model goes when this set leaves the scope.
        const TSingletonyModelu czesciowy = O_S->ZamienModel({});
        O_S->KonstruktoryRPX();
        Przywroc(stan);
        const TSingletonyModelu pusty = O_S->ZamienModel(std::move(otwarty));
        return false;
    }
    // The open model is closed the ordinary way (its windows first), then
    // the new one takes its place.
    TSingletonyModelu nowy = O_S->ZamienModel(std::move(otwarty));
    O_S->RPX_Zamknij();
    const TSingletonyModelu zamkniety = O_S->ZamienModel(std::move(nowy));
    return true;
}
