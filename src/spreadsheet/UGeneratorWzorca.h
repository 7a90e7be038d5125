// The import template: a workbook with one tagged sheet per kind of model
// data (workstations, worker groups, workers, operations, relations,
// orders), each with its header, type and note rows, comments, drop-downs
// and example rows, and an information sheet. The template reader reads a
// filled copy back into the staging tables.
#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class TSkoroszyt;
struct TFileDialogRequest;

// The progress window of a generation; the windows' layer fills the hook
// that shows one. Headless the hook stays empty and nothing is shown.
class TTemplateProgress {
public:
    virtual ~TTemplateProgress();
    // Shows the text, steps the bar by one and lets pending events run.
    virtual void TemplateProgressStep(const QString& text) = 0;
};
using TShowTemplateProgress = std::function<std::unique_ptr<TTemplateProgress>()>;
TShowTemplateProgress& ShowTemplateProgressHook();

// The date written as the generation date; today unless a test sets it.
std::function<QDate()>& TemplateClock();

// The template as a workbook in memory.
std::unique_ptr<TSkoroszyt> BudujWzorzec();
// Builds the template and saves it under FileName; the file is replaced
// only once it is wholly written. std::runtime_error with the reason when
// it cannot be saved.
void GenerateExcelImportTemplate(const QString& FileName);

// The main window's command: the save dialog gets the template's title,
// name, extension and filter (they stay on it), and a confirmed choice is
// generated. A failure raises as GenerateExcelImportTemplate does.
void ZapiszWzorzecXls(TFileDialogRequest& dialog);
