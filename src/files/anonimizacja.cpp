/*
 * Replaces names in report texts by pseudonyms and builds the dictionary file that maps them back.
 * AnonymiseText applies the pairs in the order given, so they should come from
 * ParsePseudonymDictionary, which sorts them. The open model's name is read from O_S at each call,
 * so the result depends on the model open at that moment.
 */
#include "files/anonimizacja.h"

#include <QFileInfo>
#include <algorithm>

#include "app/obslugaT.h"
#include "platform/safewrite.h"

namespace {

constexpr int kNajkrotszyOryginal = 3;

QString OtwartyModel()
{
    return O_S ? O_S->NazwaBazyZeSciezka : QString();
}

} // namespace

TParyPseudonimow ParsePseudonymDictionary(const QStringList& slownik)
{
    TParyPseudonimow pary;
    for (const QString& linia : slownik) {
        const qsizetype tab = linia.indexOf(u'\t');
        if (tab < 0)
            continue;
        // Only the first TAB separates, and later ones stay in the replaced text.
        TParaPseudonimu para{linia.left(tab), linia.mid(tab + 1)};
        if (para.Oryginal.size() >= kNajkrotszyOryginal)
            pary.push_back(std::move(para));
    }
    // "Frezarka 12" has to go before "Frezarka", or the shorter pair would break up the longer
    // text and leave " 12" behind.
    std::stable_sort(pary.begin(), pary.end(), [](const TParaPseudonimu& a, const TParaPseudonimu& b) {
        return a.Oryginal.size() > b.Oryginal.size();
    });
    return pary;
}

QString AnonymousModelName()
{
    const QString model = OtwartyModel();
    if (model.isEmpty())
        return {};
    const QString rozszerzenie = QFileInfo(model).suffix();
    return QStringLiteral("<model>") + (rozszerzenie.isEmpty() ? QString() : u'.' + rozszerzenie);
}

QString AnonymiseText(const QString& tekst, const TParyPseudonimow& pary)
{
    QString wynik = tekst;
    for (const TParaPseudonimu& para : pary)
        wynik.replace(para.Oryginal, para.Pseudonim, Qt::CaseSensitive);
    const QString model = OtwartyModel();
    if (!model.isEmpty()) {
        const QString zamiennik = AnonymousModelName();
        // The full path goes first, because replacing the bare name would break the path and leave
        // its folders in the text.
        wynik.replace(model, zamiennik, Qt::CaseInsensitive);
        const QString nazwa = QFileInfo(model).fileName();
        // Replacing an empty text would insert the substitute between all characters.
        if (!nazwa.isEmpty())
            wynik.replace(nazwa, zamiennik, Qt::CaseInsensitive);
    }
    return wynik;
}

QString DictionaryFileName(const QString& plikPakietu)
{
    const QFileInfo pakiet(plikPakietu);
    const QString nazwa = pakiet.fileName();
    // Only the last extension is cut, so "raport.v2.zip" becomes "raport.v2_slownik.txt".
    const qsizetype kropka = nazwa.lastIndexOf(u'.');
    const QString bezRozszerzenia = kropka < 0 ? nazwa : nazwa.left(kropka);
    // Cutting the name off the given text keeps the folder as the caller wrote it, with its
    // separator.
    const QString folder = plikPakietu.left(plikPakietu.size() - nazwa.size());
    return folder + bezRozszerzenia + QStringLiteral("_slownik.txt");
}

QByteArray DictionaryFileText(const QString& plikPakietu, const QStringList& slownik)
{
    QStringList linie{QStringLiteral("# ZoRV - slownik pseudonimow do raportu ") + QFileInfo(plikPakietu).fileName(),
                      QStringLiteral("# zostaje u klienta, nie wysylac razem z raportem; kolumny: pseudonim <TAB> "
                                     "oryginal")};
    linie += slownik;
    return QByteArray("\xEF\xBB\xBF") + (linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

bool WriteDictionaryFile(const QString& plikPakietu, const QStringList& slownik, QString* blad)
{
    return WriteFileSafely(DictionaryFileName(plikPakietu), DictionaryFileText(plikPakietu, slownik), blad);
}
