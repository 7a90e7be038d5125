// The main window's report and tool commands: each calls its core
// operation; output written to the report window brings that window up.
#include "app/ganttfiles.h"
#include "app/gui/tform5.h"
#include "app/raportyglowne.h"
#include "app/stanformreport.h"
#include "files/otwieraniedanych.h"
#include "files/plikzorv.h"
#include "platform/dialogservice.h"

void TForm5::DoRaportu(void (*polecenie)())
{
    const auto stan = [] {
        const TStanFormReport* okno = Okno<TStanFormReport>();
        return okno ? std::pair(okno->Memo1.Lines().size(), okno->Memo1.Clears()) : std::pair(qsizetype(-1), 0);
    };
    const auto przed = stan();
    polecenie();
    if (stan() != przed)
        OknoPolecenia(6, true);
}

// The chart goes into the schedule window's state, which is opened when
// closed; the window then shows it.
void TForm5::RysujGanttaZPliku()
{
    TFileDialogRequest& dialog = OpenDialog2();
    dialog.FilterIndex = 3;
    const TFileDialogResult wybor = Dialogs().OpenFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    dialog.FilterIndex = wybor.FilterIndex;
    dialog.FileName = wybor.FileName();
    DrawGanttFromTextFile(wybor.FileName());
    OknoPolecenia(3, true);
}

void TForm5::PokrycieModelu()
{
    testPokrycieModelu1Click();
}

// The navigation panel checks all data and sets its node images; nothing
// while no panel is there to do it.
void TForm5::AktualizacjaDanych()
{
    if (HakKontrolaWszystkichDanych())
        HakKontrolaWszystkichDanych()(true);
}
