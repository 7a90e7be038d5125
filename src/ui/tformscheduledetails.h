// The schedule-details window ("Szczegóły harmonogramu"): the displayed
// schedule's orders with the flag that shows or hides each on the Gantt
// chart, and every operation of the schedule. It opens its core state when
// created, closes it when it goes, and is freed on close.
#pragma once
#include <QWidget>
#include <memory>

class TStanFormScheduleDetails;

class TFormScheduleDetails : public QWidget {
    Q_OBJECT
public:
    explicit TFormScheduleDetails(QWidget* parent = nullptr);
    ~TFormScheduleDetails() override;

private:
    void UtworzStroneZlecen(class QTabWidget* strony);
    void UtworzStroneOperacji(class QTabWidget* strony);

    std::shared_ptr<TStanFormScheduleDetails> stan_;
};

// Creates the details window; the main window's registry calls it.
QWidget* UtworzFormScheduleDetails(QWidget* parent);
