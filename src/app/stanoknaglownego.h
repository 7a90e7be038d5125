// What the core writes into the main window: its caption, the texts of its
// status-bar panels, the state of the menu items that core operations
// switch and the details panel of the field selected on a Gantt chart. The
// window shows this state and follows its changes.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "app/stanykontrolek.h"
#include "platform/dialogservice.h"
#include "platform/tstringgrid.h"

struct TStanOknaGlownego {
    static constexpr int kLiczbaPaneli = 6;

    QString Caption = QStringLiteral("ZoRV");
    std::array<QString, kLiczbaPaneli> StatusPanels = {
        QStringLiteral("Inf."), QStringLiteral("-"), QStringLiteral("-"),
        QStringLiteral("-"),    QStringLiteral("-"), QStringLiteral("-")};
    // The pages of the navigation panel's page control.
    static constexpr int32_t kTabSheet1 = 0;
    static constexpr int32_t kTabSheet2 = 1;
    static constexpr int32_t kTabSheet_OperationDetails = 2;

    // The page shown by the navigation panel's page control.
    int32_t PageControl_PN_ActivePageIndex = kTabSheet1;
    bool ZuqaADO1Visible = false;
    // What the package interface shows while a model is open: the menus
    // "&Okna", "&Widok", "&Harmonogramowanie", "&Narzędzia" and "&Raporty",
    // the control bar with its three toolbars, the navigation panel, the
    // main window maximised.
    bool MenuPakietuVisible = false;
    bool PaskiNarzedziVisible = false;
    bool PanelNawigacjiVisible = false;
    bool Zmaksymalizowane = false;
    bool Polski1Checked = false;
    bool English1Checked = false;
    // The details page: its title and the two-column grid of the selected
    // field's features.
    TStanTekstu Label_OperationDetails;
    TStringGrid SG_Cechy{QStringLiteral("SG_Cechy")};
    // The disturbance panel, shown once a list of schedules or a schedule
    // of the history is on view; its disturbance-kind list drops down over
    // the grid.
    bool PanelZakloceniaVisible = false;
    bool ComboBox_DisturbancesVisible = false;
    // The drop-down lists laid over the cell being edited: their items are
    // refilled for that cell; hidden until a cell offers one.
    TStanListy ComboBox_HPole_Cechy;
    bool ComboBox_HPole_CechyVisible = false;
    TStanListy ComboBox_Disturbances;
    // The disturbance panel: the current time entered and shown, the count
    // of disturbances, and the grid a disturbance is described in (its
    // values in column 1, one row each).
    TStanTekstu Edit_DateTime;
    TStanTekstu Edit_DateTimeInt;
    TStanTekstu Label5;
    TStanTekstu Label1;
    // The time after which the last accepted disturbance variant holds.
    TStanTekstu Label2;
    TStringGrid SG_Disturbance{QStringLiteral("SG_Disturbance")};
    // The page "Harmonogramy": the captions of the current list of
    // schedules, item i standing for schedule i.
    TStanListy ListBox_ScheduleList;
    // The save dialog of the file commands; commands may change title,
    // name, ending and filter. (The open dialog is the open dispatcher's.)
    TFileDialogRequest SaveDialog2;

    TStanOknaGlownego();

    // Called after every change, so a window can refresh itself.
    std::function<void()> OnChange;

    void Changed() const
    {
        if (OnChange)
            OnChange();
    }
};

// The main window's state for the whole process.
TStanOknaGlownego& StanOknaGlownego();

// Sets the text of status-bar panel index (0..5); other indexes are ignored.
void SetMainStatusText(int index, const QString& text);
// Sets the main window's caption.
void SetMainCaption(const QString& caption);
