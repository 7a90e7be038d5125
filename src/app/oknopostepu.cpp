/*
 * Drives the progress window through its state object TStanForm9. A layout is picked by name from
 * a constant table, and the two position functions write to the bar or the gauge and then process
 * pending messages. That processing lets a Stop or Esc press be handled in the middle of a
 * calculation. Both handlers raise O_S->Stop, but the Stop buttons also go on to end the display
 * when no further algorithm follows.
 */
#include "app/oknopostepu.h"

#include "app/obslugaT.h"
#include "app/postepgeneratora.h"
#include "app/stanform9.h"
#include "app/stanform_db.h"
#include "platform/pump.h"

namespace {

struct TWersjaForm9 {
    const char* Nazwa;
    TUkladForm9 Uklad;
};

TUkladForm9 Uklad(TRamkaOkna ramka, const char* caption, bool panel1, bool panel2, bool panel3, bool pasek,
                  const char* wysokosc)
{
    return {ramka, ramka == TRamkaOkna::Brak, QString::fromUtf8(caption), panel1, panel2, panel3, pasek,
            QString::fromLatin1(wysokosc)};
}

// The transparent colour is on exactly in the borderless layout.
const TWersjaForm9 kWersje[] = {
    {"ProgressBar", Uklad(TRamkaOkna::Brak, "", false, false, true, false, "Panel3")},
    {"OknoGeneratora",
     Uklad(TRamkaOkna::Dialog, "Generowanie harmonogramów", true, false, false, true, "Panel1")},
    {"OknoParametrowHPola", Uklad(TRamkaOkna::Dialog, "Edycja operacji", false, true, false, false, "Panel2")},
    {"OknoGeneratoraDanych",
     Uklad(TRamkaOkna::Dialog, "Generowanie danych losowych", false, false, false, false, "Panel2")},
};

} // namespace

void UstawUkladForm9(const QString& wersja)
{
    // The window is opened before the name is compared, so an unknown name still leaves it open.
    TStanForm9& okno = OtworzOkno<TStanForm9>();
    for (const TWersjaForm9& w : kWersje)
        if (wersja == QLatin1String(w.Nazwa))
            okno.Uklad = w.Uklad;
}

void F9ProgressBarPosition(uint16_t poz, const QString& opis)
{
    if (TStanForm9* okno = Okno<TStanForm9>()) {
        okno->ProgressBar1.SetPosition(poz);
        okno->Label1.SetText(opis);
    }
    ProcessMessages();
}

void F9GaugePosition(uint16_t poz, const QString& opis)
{
    if (TStanForm9* okno = Okno<TStanForm9>()) {
        okno->Gauge1.SetPosition(poz);
        okno->Label5.SetText(opis + QStringLiteral(" (") + QString::number(poz) + QLatin1Char(')'));
    }
    // Runs with the window closed too, so a long loop that reports its position keeps handling
    // messages.
    ProcessMessages();
}

void StopOknaPostepu()
{
    if (!O_S)
        return;
    O_S->Stop = true;
    ProcessMessages();
    // Read only after the messages were processed, so a change made by a handler during them
    // counts.
    if (O_S->Next)
        return;
    // RozlaczPolaczenie is a callable that may be empty, hence the test before the call.
    if (TStanForm_db* db = Okno<TStanForm_db>(); db && db->RozlaczPolaczenie)
        db->RozlaczPolaczenie();
    GeneratorEnd();
}

void EscOknaPostepu()
{
    if (O_S)
        O_S->Stop = true;
}
