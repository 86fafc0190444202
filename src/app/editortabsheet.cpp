#include "app/editortabsheet.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

#include "app/editorform.h"

namespace vor {

TEditorTabSheet::TEditorTabSheet(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TEditorTabSheet::SetForm(TEditorForm* form)
{
    form_ = form;
    layout()->addWidget(form);
}

void TEditorTabSheet::PostFree()
{
    // Queued on the application, not on the page: the call must not run inside the page itself.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [page = QPointer<TEditorTabSheet>(this)] { delete page.data(); },
        Qt::QueuedConnection);
}

}  // namespace vor
