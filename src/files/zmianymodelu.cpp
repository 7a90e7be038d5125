/*
 * Tells whether the open model has changed by comparing a hash of its serialised content with one
 * kept from the last time it was remembered. A single static record holds that hash and a counter;
 * ZapamietajModelJakoZapisany renews both, and ModelMaNiezapisaneZmiany compares.
 * ZapytajOZapisanieZmian uses both to decide whether a command may go on.
 */
#include "files/zmianymodelu.h"

#include <QBuffer>
#include <QByteArray>
#include <QCryptographicHash>

#include "app/obslugaT.h"
#include "files/pisarz.h"
#include "files/tekstlokalny.h"
#include "platform/dialogservice.h"

namespace {

struct TZapamietany {
    // Empty means there is nothing to compare with.
    QByteArray Odcisk;
    int Licznik = 0;
};

TZapamietany& Zapamietany()
{
    static TZapamietany z;
    return z;
}

bool ModelOtwarty()
{
    return O_S && O_S->SymbolPakietu == QLatin1String("RPX") && SystemProdukcyjny() && ProgramProdukcji();
}

// The model file's content, condensed; empty when it cannot be written.
QByteArray OdciskModelu()
{
    QByteArray json;
    QBuffer bufor(&json);
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    try {
        if (!WriteModelJson(bufor, statystyka))
            return {};
    } catch (...) {
        return {};
    }
    return QCryptographicHash::hash(json, QCryptographicHash::Md5);
}

} // namespace

std::function<bool()>& HakNiezastosowaneDane()
{
    static std::function<bool()> hak;
    return hak;
}

void ZapamietajModelJakoZapisany()
{
    TZapamietany& z = Zapamietany();
    z.Odcisk = ModelOtwarty() ? OdciskModelu() : QByteArray();
    // The counter rises even when no hash could be made.
    ++z.Licznik;
}

void ZapomnijZapisanyModel()
{
    Zapamietany().Odcisk.clear();
}

int LicznikZapamietan()
{
    return Zapamietany().Licznik;
}

bool ModelMaNiezapisaneZmiany()
{
    const TZapamietany& z = Zapamietany();
    if (!ModelOtwarty() || z.Odcisk.isEmpty())
        return false;
    // Asked first, as a yes here spares serialising the whole model.
    if (HakNiezastosowaneDane() && HakNiezastosowaneDane()())
        return true;
    // If the model cannot be serialised now, the empty hash differs from the kept one and it
    // counts as changed.
    return OdciskModelu() != z.Odcisk;
}

bool ZapytajOZapisanieZmian(const std::function<void()>& zapisz)
{
    if (!ModelMaNiezapisaneZmiany())
        return true;
    const QString nazwa = O_S->NazwaBazy();
    const QString pytanie = nazwa.isEmpty()
                                ? LocalizedText(QStringLiteral("Zapisać zmiany w modelu?"),
                                                QStringLiteral("Save the changes to the model?"))
                                : LocalizedText(QStringLiteral("Zapisać zmiany w modelu %1?"),
                                                QStringLiteral("Save the changes to the model %1?"))
                                      .arg(nazwa);
    switch (MessageDlg(pytanie, TMsgDlgType::mtConfirmation, mbYesNoCancel)) {
    case TModalResult::mrYes: {
        // `zapisz` returns nothing, so the counter shows whether it saved: a cancelled save leaves
        // it as it was, and the command stops.
        const int przed = LicznikZapamietan();
        if (zapisz)
            zapisz();
        return LicznikZapamietan() != przed;
    }
    case TModalResult::mrNo:
        return true;
    default:
        return false;
    }
}
