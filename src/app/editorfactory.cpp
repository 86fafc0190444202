/*
 * Builds a form and its document as a pair for one of three kinds of host and keeps the list of
 * open documents. Each way of creating one binds the document to the form and appends it to the
 * list; the form's destructor takes it out again through ForgetDocument. Asking and closing walk a
 * copy of the list from the newest document to the oldest.
 */
#include "app/editorfactory.h"

#include <algorithm>
#include <cassert>

#include <QTabWidget>
#include <QVBoxLayout>

#include "app/editordocument.h"
#include "app/editorform.h"
#include "app/editortabsheet.h"

namespace vor {

namespace {

// The document keeps a plain pointer to the form, which the form's destructor sets to null, so the
// document may outlive it.
std::shared_ptr<TEditor> CreateDocument(TEditorForm* form)
{
    auto document = std::make_shared<TEditor>(form);
    form->SetDocument(document);
    return document;
}

}  // namespace

bool TEditorFactory::ConfirmCloseAll()
{
    // A copy: answering a prompt runs events that may change the list.
    const auto documents = documents_;
    // With no documents open the answer is true. After a refusal the remaining, older documents
    // are not asked.
    return std::all_of(documents.rbegin(), documents.rend(),
                       [](const std::shared_ptr<IEditorDocument>& document) { return document->QuerySaveChanges(); });
}

void TEditorFactory::CloseAllDocuments()
{
    // Closing may prompt and so run events, and a form destroyed meanwhile erases its entry from
    // documents_; the copy keeps the iterators valid.
    const auto documents = documents_;
    for (auto it = documents.rbegin(); it != documents.rend(); ++it)
        (*it)->CloseDocument();
}

std::shared_ptr<IEditorDocument> TEditorFactory::CreateEmbedded(QWidget* parent)
{
    assert(parent);
    auto* form = new TEditorForm(dialogs_, THostKind::hkEmbedded, parent);
    // Given a widget, the constructor installs the layout on it, so parent->layout() is not null
    // below.
    if (!parent->layout())
        new QVBoxLayout(parent);
    parent->layout()->setContentsMargins(0, 0, 0, 0);
    parent->layout()->addWidget(form);
    form->show();
    std::shared_ptr<IEditorDocument> document = CreateDocument(form);
    documents_.push_back(document);
    return document;
}

std::shared_ptr<IEditorDocument> TEditorFactory::CreateChildWindow(QWidget* owner)
{
    auto* form = new TEditorForm(dialogs_, THostKind::hkChildWindow, owner);
    form->setWindowFlag(Qt::Window);
    form->setAttribute(Qt::WA_DeleteOnClose);
    std::shared_ptr<IEditorDocument> document = CreateDocument(form);
    documents_.push_back(document);
    form->show();
    return document;
}

std::shared_ptr<IEditorDocument> TEditorFactory::CreateTabPage(QTabWidget* pageControl)
{
    assert(pageControl);
    auto* sheet = new TEditorTabSheet;
    auto* form = new TEditorForm(dialogs_, THostKind::hkTabPage, sheet);
    // Bound before the page is activated and focused: a form without a document ignores the
    // request to become the active one.
    std::shared_ptr<IEditorDocument> document = CreateDocument(form);
    sheet->SetForm(form);
    documents_.push_back(document);
    // The caption comes with the content (LoadFile): asking for it now would take an untitled
    // number from the pool even for a document that is about to get a file.
    pageControl->addTab(sheet, QString());
    pageControl->setCurrentWidget(sheet);
    form->FormActivate();
    form->setFocus();
    return document;
}

std::shared_ptr<IEditorDocument> TEditorFactory::DocumentAt(int index) const
{
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge unsigned
    // value and throws too.
    return documents_.at(static_cast<std::size_t>(index));
}

void TEditorFactory::ForgetDocument(const IEditorDocument* document)
{
    std::erase_if(documents_, [document](const std::shared_ptr<IEditorDocument>& d) { return d.get() == document; });
}

}  // namespace vor
