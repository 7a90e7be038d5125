// Texts of one operation field: its one-line description (the unit of the
// schedule fingerprint, so every literal and number format is fixed), its
// full description for traces and hints, and the labels of its bar on the
// Gantt charts. None of them changes the field or its schedule.
//
// A field is described as an operation when it has a variant with an
// operation, as a break when it has a break record; any other field gives
// the texts named below.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

class THPole;
class TSkrotTekstu;
class TUzupelnienieHPola;

// " Operacja: <order>/<batch>,<process>,<operation>,nr<no>, <workstation>
// (<method>), tRozp:..., Stan: <state>" for an operation; "<break>,
// tRozpP:..., t przerwy:..., tZakP:..." for a break. With wuz, the
// complement and its slots stand in front: "<complement>> terminy: <slots>".
// "--- nie przydzielone --- " alone when wuz has no slot or the field is
// neither a break nor an operation.
QString OpisShort(const THPole& whpo, const TUzupelnienieHPola* wuz);
// The same text appended to cel, which keeps its capacity between calls.
void DopiszOpisShort(QString& cel, const THPole& whpo, const TUzupelnienieHPola* wuz);
// The same text as the Windows-1250 bytes EncodeCp1250 gives for it,
// appended to cel: the fingerprint hashes these bytes for every field of
// every schedule a search makes, so no text is built on the way.
void DopiszOpisShortCp1250(QByteArray& cel, const THPole& whpo, const TUzupelnienieHPola* wuz);

// DopiszOpisShortCp1250 with no complement, for walks that describe the
// same fields again and again, as the fingerprint of every schedule of a
// search does. The part of an operation's line that its order, process,
// operation, workstation and variant give is kept per order, variant and
// batch, and written again only when one of them reads differently.
class TPamiecOpisowCp1250 {
public:
    TPamiecOpisowCp1250();
    ~TPamiecOpisowCp1250();
    TPamiecOpisowCp1250(const TPamiecOpisowCp1250&) = delete;
    TPamiecOpisowCp1250& operator=(const TPamiecOpisowCp1250&) = delete;

    // A walk of about pol fields begins: what is kept is sized for it.
    void Obchod(std::size_t pol);
    // The bytes of whpo appended to cel.
    void Dopisz(QByteArray& cel, const THPole& whpo);
    // The bytes Dopisz appends for whpo, joined to skrot by their hash:
    // of an operation's line only what stands between its kept parts is
    // written, and the parts join by the hashes kept with them.
    void Skrot(TSkrotTekstu& skrot, const THPole& whpo);

private:
    struct TStale;
    TStale& Stale(const void* zlecenie, const void* wariant, int32_t partia);

    // The parts kept, and where each stands: 0 for none, else its index + 1.
    std::vector<TStale> stale_;
    std::vector<uint32_t> indeksy_;
    std::size_t pol_ = 0;
    // Where the next field's parts are expected: a walk meets the fields in
    // the order of the walk before, which laid the parts down in that order.
    std::size_t nastepne_ = 0;
};

// The whole record of an operation field, or "<workstation>(start,end) -
// przerwa" for a break; empty for any other field.
QString OpisFull(const THPole& whpo);

// What OpisFull reads of a field, taken at one moment, so that the text can
// be formatted later as the field stood then. The links are kept as the
// texts they give; the complements, whose slots vary in number, are kept
// apart by whoever keeps the facts (see OpisFullZFaktow).
struct TFaktyOpisuFull {
    enum class TRodzaj : uint8_t { Inne, Przerwa, Operacja };
    TRodzaj rodzaj = TRodzaj::Inne;
    bool Ustawione = false;
    // A break: its workstation's Id or "Brak stanowiska".
    QString stanowisko;
    QString zlecenie;
    QString proces;
    QString symbol;
    QString operacja;
    QString kod;
    QString PozOdniesienia;
    int32_t NrPartiiTr = 0;
    int32_t NrInstancji = 0;
    int32_t NrOperacji = 0;
    int32_t tRozpoczeciaTpz = 0;
    int32_t tRozp = 0;
    int32_t tZak = 0;
    int32_t tZakonczenia = 0;
    int32_t tpz = 0;
    int32_t t = 0;
    int32_t tpzZuzyty = 0;
    int32_t tjZuzyty = 0;
    int32_t LiczbaSztuk = 0;
    int32_t tTrwania = 0;
    int32_t tpzRed = 0;
    int32_t tjRed = 0;
    int32_t uzupelnien = 0;
    int32_t PozWstaw = 0;
    int32_t NastepneOd = 0;
    double tjZuzytyR = 0.0;
};
TFaktyOpisuFull FaktyOpisuFull(const THPole& whpo);
// The same facts but tZakonczenia, left 0: it is the latest end of the
// slots of the field's complements, which a keeper of those slots reads
// from them (see TZapisUkladania).
TFaktyOpisuFull FaktyOpisuFullBezZakonczenia(const THPole& whpo);
// OpisFull from the facts; opisyUzupelnien is "wuz:" and the Opis of each of
// the field's complements, in their order (read for an operation only).
QString OpisFullZFaktow(const TFaktyOpisuFull& f, QStringView opisyUzupelnien);

// The label by the pattern s: each digit 0-9 stands for a datum of the
// field's order, process or operation, any other character for itself; "#"
// first for a locked field. A break gives "<break>(start-end,length)".
QString OpisVeryShort(const THPole& whpo, QStringView s);
// The earliest start of whpo as forward placement would find it now, with
// nothing changed: computed in test mode, and the control-point note that
// computation leaves in the schedule's remarks taken back (a description is
// no event to remark on). The field's start without a schedule.
int32_t NajwczesniejszyStartBezZmian(THPole& whpo);
// The bound a start is read against: "min." and that earliest start for an
// order scheduled "Forward", else "tZak." and the field's tZak.
QString OpisOgraniczeniaTRozp(THPole& whpo);

// The label by the operation-label items of the central object; with M the
// first two items name the workstation instead of the order. s is not read.
QString OpisVeryShort_V2(const THPole& whpo, const QString& s, bool M);
