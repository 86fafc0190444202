#include "app/workbookform.h"

#include <QCloseEvent>
#include <QTabWidget>

#include "app/documentintfs.h"
#include "app/editorform.h"
#include "app/editortabsheet.h"

namespace vor {

namespace {

TEditorForm* FormOfPage(QWidget* page)
{
    auto* sheet = dynamic_cast<TEditorTabSheet*>(page);
    return sheet ? sheet->Form() : nullptr;
}

}  // namespace

TWorkbookMainForm::TWorkbookMainForm(IAppDialogs& dialogs, std::string settingsFile,
                                     std::vector<std::string> parameters)
    : TWorkbookMainForm(dialogs, std::move(settingsFile), StartupWithFiles(parameters))
{
}

TWorkbookMainForm::TWorkbookMainForm(IAppDialogs& dialogs, std::string settingsFile, TStartup startup)
    : TMainFormEditor(dialogs, std::move(settingsFile), std::move(startup)), pctrlMain_(new QTabWidget(this))
{
    pctrlMain_->setFocusPolicy(Qt::NoFocus);
    pctrlMain_->setDocumentMode(true);
    setCentralWidget(pctrlMain_);
    connect(pctrlMain_, &QTabWidget::currentChanged, this, &TWorkbookMainForm::PageChanged);
    // Once the message loop runs, so the window is up and an error over a file stands over it.
    QMetaObject::invokeMethod(this, [this] { OpenStartFiles(); }, Qt::QueuedConnection);
}

TWorkbookMainForm::~TWorkbookMainForm()
{
    for (int i = 0; i < pctrlMain_->count(); ++i)
        if (TEditorForm* form = FormOfPage(pctrlMain_->widget(i)))
            form->MarkDestroying();
    RememberSession();
    if (DocumentFactory)
        DocumentFactory->CloseAllDocuments();
    // The forms go before the commands module, whose highlighters their editors use.
    delete pctrlMain_;
}

std::shared_ptr<IEditorDocument> TWorkbookMainForm::CreateDocument(const std::string&)
{
    return DocumentFactory ? DocumentFactory->CreateTabPage(pctrlMain_) : nullptr;
}

void TWorkbookMainForm::closeEvent(QCloseEvent* event)
{
    if (DocumentFactory && !DocumentFactory->ConfirmCloseAll())
        event->ignore();
    else
        event->accept();
}

void TWorkbookMainForm::PageChanged(int index)
{
    if (TEditorForm* previous = FormOfPage(activePage_))
        previous->FormDeactivate();
    activePage_ = pctrlMain_->widget(index);
    // The page shown takes the keyboard, also when the page that had it was closed.
    if (TEditorForm* current = FormOfPage(activePage_)) {
        current->FormActivate();
        current->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace vor
