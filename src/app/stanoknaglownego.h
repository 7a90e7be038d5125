// What the core writes into the main window: its caption, the texts of its
// status-bar panels and the state of the menu items that core operations
// switch. The window shows this state and follows its changes.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

struct TStanOknaGlownego {
    static constexpr int kLiczbaPaneli = 6;

    QString Caption = QStringLiteral("ZoRV");
    std::array<QString, kLiczbaPaneli> StatusPanels = {
        QStringLiteral("Inf."), QStringLiteral("-"), QStringLiteral("-"),
        QStringLiteral("-"),    QStringLiteral("-"), QStringLiteral("-")};
    // The page shown by the navigation panel's page control.
    int32_t PageControl_PN_ActivePageIndex = 0;
    bool ZuqaADO1Visible = false;
    bool Polski1Checked = false;
    bool English1Checked = false;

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
