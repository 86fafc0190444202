/*
 * Searches a folder or the open documents on a worker thread and lists the matching lines in a
 * tree, from which they open in an editor. Start checks the input on the window's thread, copies
 * what the worker needs and starts it; the worker gathers hits in batches and posts them to
 * Receive, and Finished last. Both run on the window's thread, so the tree and the counters need
 * no lock. Each search has a generation number, by which late messages of an earlier one are
 * recognised and dropped. The old worker must be joined before stop_ is cleared for a new one.
 */
#include "app/findinfilespanel.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "app/documentintfs.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"
#include "qt/voreditwidget.h"

namespace vor {

namespace {

// How often the worker hands over what it found: often enough to look live, seldom enough that
// the window does not spend its time adding rows one by one.
constexpr auto kBatchInterval = std::chrono::milliseconds(50);

// What OpenResult reads back from a row. A file's row has rrLine 0 and no column or length;
// rrDocument is an index into documents_, or -1 for a file on disk.
enum TResultRole : int {
    rrPath = Qt::UserRole,
    rrLine,
    rrColumn,
    rrLength,
    rrDocument,
};

// A document's text as the worker searches it: lines joined by LF, in its own encoding.
struct TDocumentText {
    std::string Name;
    std::string Text;
    TTextEncoding Encoding = TTextEncoding::Utf8;
};

// Must run on the window's thread, and the document must have a form. Index is the position among
// the open documents and only serves to name one without a file: index 0 gives "(untitled 1)".
TDocumentText SnapshotOf(const TEditor& document, int index)
{
    TDocumentText snapshot;
    snapshot.Name = document.GetFileName().empty() ? "(untitled " + std::to_string(index + 1) + ")"
                                                   : document.GetFileName();
    const TVorEdit& editor = document.Form()->VorEditor();
    snapshot.Encoding = editor.Encoding();
    const std::int32_t count = editor.Lines().Count();
    for (std::int32_t i = 0; i < count; ++i) {
        // LF goes between lines and not after the last, so the line numbers the search counts are
        // those of the editor.
        if (i > 0)
            snapshot.Text += '\n';
        snapshot.Text += editor.Lines().LineView(i);
    }
    return snapshot;
}

}  // namespace

// A hit with its own copy of the text: the bytes of a TFileSearchHit end with the call that hands
// it over, whereas this one travels to the window's thread.
struct TFindInFilesPanel::TShownHit {
    std::int64_t Line = 0;
    std::int32_t Column = 0;
    std::int32_t Length = 0;
    std::string Text;
};

// Document stays -1 for a file on disk; otherwise it is the place in documents_.
struct TFindInFilesPanel::TFileHits {
    std::string Path;
    int Document = -1;
    std::vector<TShownHit> Hits;
};

// What one message carries to the window. FilesSearched counts files without a hit too and, in a
// folder, also binary and unreadable ones, so it can be above zero while Files is empty.
struct TFindInFilesPanel::TBatch {
    std::vector<TFileHits> Files;
    std::int64_t FilesSearched = 0;
    std::int64_t TooComplex = 0;
};

// Builds the fields, lays them out and connects them. The widgets belong to their Qt parents;
// openFile is kept and called when a result from disk is activated.
TFindInFilesPanel::TFindInFilesPanel(QWidget* parent, std::function<void(const std::string&)> openFile)
    : QDockWidget(QStringLiteral("Find in Files"), parent), openFile_(std::move(openFile))
{
    // QMainWindow tells docks apart by this name when it saves and restores its layout, so a
    // change would lose the saved place.
    setObjectName(QStringLiteral("dockFindInFiles"));
    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(4, 4, 4, 4);

    cbFind_ = new QComboBox(body);
    cbFind_->setEditable(true);
    // Start puts searched texts into the list itself, after checking them; the box must not add
    // them on Return as well.
    cbFind_->setInsertPolicy(QComboBox::NoInsert);
    // The built-in completer ignores case and would fill in an earlier search while the user types
    // a new one.
    cbFind_->setCompleter(nullptr);
    cbFind_->setMinimumWidth(220);
    auto* lblFind = new QLabel(QStringLiteral("Fi&nd:"), body);
    lblFind->setBuddy(cbFind_);
    cbScope_ = new QComboBox(body);
    // The order must agree with TScope, as the index is compared with fsFolder and
    // fsOpenDocuments.
    cbScope_->addItems({QStringLiteral("in the folder"), QStringLiteral("in all open documents")});
    edFolder_ = new QLineEdit(body);
    auto* lblFolder = new QLabel(QStringLiteral("F&older:"), body);
    lblFolder->setBuddy(edFolder_);
    auto* btnBrowse = new QToolButton(body);
    btnBrowse->setText(QStringLiteral("..."));
    btnBrowse->setToolTip(QStringLiteral("Choose the folder"));
    edPatterns_ = new QLineEdit(body);
    edPatterns_->setPlaceholderText(QStringLiteral("*.c;*.h (all files when empty)"));
    auto* lblPatterns = new QLabel(QStringLiteral("F&iles:"), body);
    lblPatterns->setBuddy(edPatterns_);
    cbRegex_ = new QCheckBox(QStringLiteral("Re&gular expression"), body);
    cbCase_ = new QCheckBox(QStringLiteral("C&ase sensitive"), body);
    cbWholeWords_ = new QCheckBox(QStringLiteral("&Whole words"), body);
    // Alt+F stays the File menu's while the panel is open.
    btnFind_ = new QPushButton(QStringLiteral("Fin&d"), body);
    btnStop_ = new QPushButton(QStringLiteral("&Stop"), body);
    btnStop_->setEnabled(false);
    lblProgress_ = new QLabel(body);
    // A long count must not widen the window: the label takes the room there is.
    lblProgress_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblProgress_->setMinimumWidth(120);
    twResults_ = new QTreeWidget(body);
    twResults_->setHeaderHidden(true);
    twResults_->setUniformRowHeights(true);
    twResults_->setRootIsDecorated(true);

    grid->addWidget(lblFind, 0, 0);
    grid->addWidget(cbFind_, 0, 1);
    grid->addWidget(cbScope_, 0, 2);
    grid->addWidget(lblFolder, 0, 3);
    grid->addWidget(edFolder_, 0, 4);
    grid->addWidget(btnBrowse, 0, 5);
    grid->addWidget(btnFind_, 0, 6);
    grid->addWidget(lblPatterns, 1, 0);
    grid->addWidget(edPatterns_, 1, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(cbRegex_);
    options->addWidget(cbCase_);
    options->addWidget(cbWholeWords_);
    options->addWidget(lblProgress_, 1);
    // Spans columns 2 to 5, which leaves column 6 to the Stop button, right below Find.
    grid->addLayout(options, 1, 2, 1, 4);
    grid->addWidget(btnStop_, 1, 6);
    grid->addWidget(twResults_, 2, 0, 1, 7);
    // The folder field takes the extra width, as paths are the longest input.
    grid->setColumnStretch(4, 1);
    setWidget(body);

    connect(btnFind_, &QPushButton::clicked, this, &TFindInFilesPanel::Start);
    connect(btnStop_, &QPushButton::clicked, this, &TFindInFilesPanel::Stop);
    // Return in any of the fields starts the search.
    connect(cbFind_->lineEdit(), &QLineEdit::returnPressed, this, &TFindInFilesPanel::Start);
    connect(edFolder_, &QLineEdit::returnPressed, this, &TFindInFilesPanel::Start);
    connect(edPatterns_, &QLineEdit::returnPressed, this, &TFindInFilesPanel::Start);
    // textEdited comes only from the user's typing, not from setText, so a folder set by
    // OfferFolder does not count as chosen.
    connect(edFolder_, &QLineEdit::textEdited, this, [this] { folderTyped_ = true; });
    connect(cbScope_, &QComboBox::currentIndexChanged, this, [this, btnBrowse](int index) {
        edFolder_->setEnabled(index == fsFolder);
        edPatterns_->setEnabled(index == fsFolder);
        btnBrowse->setEnabled(index == fsFolder);
    });
    connect(btnBrowse, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Find in Folder"), edFolder_->text());
        if (!folder.isEmpty()) {
            edFolder_->setText(folder);
            // setText sends no textEdited, so the choice has to be noted here.
            folderTyped_ = true;
        }
    });
    // Double-click and Return alike.
    connect(twResults_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { OpenResult(item); });
}

// The worker uses this panel and its stop flag, so it must have ended before the members go. The
// wait lasts until the files being searched are done.
TFindInFilesPanel::~TFindInFilesPanel() { JoinWorker(); }

void TFindInFilesPanel::keyPressEvent(QKeyEvent* event)
{
    // Escape, which none of the fields takes, gives the keyboard back to the document, as
    // leaving a find bar does.
    if (event->key() == Qt::Key_Escape) {
        // returnTo_ does not keep the document alive: if it has been closed meanwhile, the lock
        // gives null and Escape goes on to the dock widget's own handling.
        const std::shared_ptr<IEditorDocument> document = returnTo_.lock();
        auto* editor = dynamic_cast<TEditor*>(document.get());
        if (editor != nullptr && editor->Form() != nullptr) {
            editor->Form()->VorEditorWidget().setFocus();
            event->accept();
            return;
        }
    }
    QDockWidget::keyPressEvent(event);
}

void TFindInFilesPanel::SetSearchText(const QString& text) { cbFind_->setEditText(text); }

// Counts as a choice, so later calls of OfferFolder leave the folder alone.
void TFindInFilesPanel::SetFolder(const QString& folder)
{
    edFolder_->setText(folder);
    folderTyped_ = true;
}

// A mere suggestion: it replaces the folder only while none was typed, browsed for or given to
// SetFolder.
void TFindInFilesPanel::OfferFolder(const QString& folder)
{
    if (!folderTyped_ && !folder.isEmpty())
        edFolder_->setText(folder);
}

void TFindInFilesPanel::SetNamePatterns(const QString& patterns) { edPatterns_->setText(patterns); }

void TFindInFilesPanel::SetScope(TScope scope) { cbScope_->setCurrentIndex(scope); }

void TFindInFilesPanel::SetRegularExpression(bool value) { cbRegex_->setChecked(value); }

void TFindInFilesPanel::SetCaseSensitive(bool value) { cbCase_->setChecked(value); }

void TFindInFilesPanel::SetWholeWords(bool value) { cbWholeWords_->setChecked(value); }

// The counterpart of SetSettings. Neither the search text nor the folder is part of it.
TFindInFilesSettings TFindInFilesPanel::Settings() const
{
    TFindInFilesSettings settings;
    settings.NamePatterns = edPatterns_->text().toStdString();
    settings.RegularExpression = cbRegex_->isChecked();
    settings.CaseSensitive = cbCase_->isChecked();
    settings.WholeWords = cbWholeWords_->isChecked();
    settings.OpenDocuments = cbScope_->currentIndex() == fsOpenDocuments;
    return settings;
}

void TFindInFilesPanel::SetSettings(const TFindInFilesSettings& settings)
{
    edPatterns_->setText(QString::fromStdString(settings.NamePatterns));
    cbRegex_->setChecked(settings.RegularExpression);
    cbCase_->setChecked(settings.CaseSensitive);
    cbWholeWords_->setChecked(settings.WholeWords);
    cbScope_->setCurrentIndex(settings.OpenDocuments ? fsOpenDocuments : fsFolder);
}

QString TFindInFilesPanel::Progress() const { return lblProgress_->text(); }

void TFindInFilesPanel::FocusSearchText()
{
    // The document to go back to: the one the panel was called from.
    if (ActiveDocument)
        returnTo_ = ActiveDocument;
    cbFind_->setFocus();
    cbFind_->lineEdit()->selectAll();
}

// The flag must be set before the join, or the wait would last for the whole search. Waiting on
// the window's thread cannot lock up, because the worker only queues its messages and never waits
// for them to be handled.
void TFindInFilesPanel::JoinWorker()
{
    stop_ = true;
    if (worker_.joinable())
        worker_.join();
}

// Ends any running search, then checks the pattern and the folder before the old results are
// cleared, so a mistake in the input leaves the tree as it was.
void TFindInFilesPanel::Start()
{
    JoinWorker();
    const QString text = cbFind_->currentText();
    if (text.isEmpty()) {
        lblProgress_->setText(QStringLiteral("Type what to find."));
        return;
    }
    TFileSearchQuery query;
    query.Text = text.toStdString();
    query.RegularExpression = cbRegex_->isChecked();
    query.CaseSensitive = cbCase_->isChecked();
    query.WholeWords = cbWholeWords_->isChecked();
    // Compiled here so that a mistake is reported at once. The worker uses this searcher for open
    // documents; for a folder, each search thread builds its own from query.
    auto searcher = std::make_shared<TFileSearcher>(query);
    if (searcher->Error()) {
        // The offset counts from 0 and is shown from 1: an error at offset 3 reads "at byte 4".
        lblProgress_->setText(QStringLiteral("Invalid regular expression at byte %1: %2")
                                  .arg(searcher->Error()->Offset + 1)
                                  .arg(QString::fromStdString(searcher->Error()->Message)));
        return;
    }
    // Compared exactly, so "foo" and "Foo" are separate entries, and a text already listed is not
    // added twice.
    if (cbFind_->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        cbFind_->insertItem(0, text);

    // The documents are read here, on the window's thread; the worker gets copies.
    std::vector<TDocumentText> texts;
    documents_.clear();
    std::string folder;
    const bool inDocuments = cbScope_->currentIndex() == fsOpenDocuments;
    if (inDocuments) {
        for (int i = 0; DocumentFactory && i < DocumentFactory->DocumentCount(); ++i) {
            const std::shared_ptr<IEditorDocument> document = DocumentFactory->DocumentAt(i);
            const auto* editor = dynamic_cast<const TEditor*>(document.get());
            if (editor == nullptr || editor->Form() == nullptr)
                continue;
            // Both lists grow together, skipping the same documents, so an index the worker takes
            // from texts also finds the document in documents_.
            texts.push_back(SnapshotOf(*editor, i));
            documents_.push_back(document);
        }
    } else {
        std::error_code error;
        // Made absolute and free of ".." parts, because the paths found begin with it and
        // OpenResult compares them with the documents' file names letter by letter.
        folder = std::filesystem::absolute(edFolder_->text().toStdString(), error).lexically_normal().string();
        if (edFolder_->text().isEmpty() || error || !std::filesystem::is_directory(folder, error)) {
            lblProgress_->setText(QStringLiteral("No such folder: %1").arg(edFolder_->text()));
            return;
        }
    }

    twResults_->clear();
    shownFiles_.clear();
    filesSearched_ = filesWithHits_ = matches_ = tooComplex_ = 0;
    // Allowed only because JoinWorker has ended the old worker; cleared earlier, it would let that
    // one run on.
    stop_ = false;
    running_ = true;
    btnStop_->setEnabled(true);
    ShowCounts(QStringLiteral("Searching"));
    // The old worker is gone, but its messages may still wait in the event queue. The new number
    // makes Receive and Finished pass over them.
    const std::uint64_t generation = ++generation_;
    const std::vector<std::string> patterns = SplitNamePatterns(edPatterns_->text().toStdString());

    // Everything but the panel itself is captured by value, since Start returns while the thread
    // runs.
    worker_ = std::thread([this, generation, query, searcher, folder, patterns, texts = std::move(texts),
                           inDocuments] {
        auto batch = std::make_shared<TBatch>();
        auto handedOver = std::chrono::steady_clock::now();
        // Posts the batch and begins a new one, so a posted batch is no longer touched by the
        // worker and needs no lock. If the last batch went 20 ms ago, this one keeps growing; it
        // goes with the first file finished after 50 ms, or with the final call.
        const auto handOver = [&](bool always) {
            const auto now = std::chrono::steady_clock::now();
            if (!always && now - handedOver < kBatchInterval)
                return;
            handedOver = now;
            QMetaObject::invokeMethod(
                this, [this, generation, batch] { Receive(generation, batch); }, Qt::QueuedConnection);
            batch = std::make_shared<TBatch>();
        };
        // Searches one document. It counts as searched without a hit too, and hits found before
        // the pattern proved too complex are kept.
        const auto searchOne = [&](const std::string& path, int document, auto&& run) {
            TFileHits found{path, document, {}};
            const bool complete = run([&](const TFileSearchHit& hit) {
                found.Hits.push_back(TShownHit{hit.Line, hit.Column, hit.Length, ShownLine(hit)});
            });
            ++batch->FilesSearched;
            if (!complete)
                ++batch->TooComplex;
            if (!found.Hits.empty())
                batch->Files.push_back(std::move(found));
            handOver(false);
        };
        if (inDocuments) {
            for (std::size_t i = 0; i < texts.size() && !stop_; ++i)
                searchOne(texts[i].Name, static_cast<int>(i), [&](const TFileSearcher::THitSink& sink) {
                    return searcher->SearchText(texts[i].Text, texts[i].Encoding, sink);
                });
        } else {
            // Files are searched several at a time; each file's lines are gathered on its thread
            // and handed over whole.
            const std::vector<std::string> files = FilesIn(folder, patterns, stop_);
            // Sized in advance and never resized: each thread writes only to the element of its
            // own file, so gathering hits takes no lock.
            std::vector<TFileHits> found(files.size());
            std::mutex handing;
            SearchFilesInParallel(
                files, query, stop_,
                [&](std::size_t file, const TFileSearchHit& hit) {
                    found[file].Hits.push_back(TShownHit{hit.Line, hit.Column, hit.Length, ShownLine(hit)});
                },
                [&](std::size_t file, TFileSearchOutcome outcome) {
                    // The batch and the time of the last hand-over are shared by all search
                    // threads, and handOver replaces both, so it must be called under the lock as
                    // well.
                    const std::lock_guard<std::mutex> guard(handing);
                    ++batch->FilesSearched;
                    if (outcome == TFileSearchOutcome::fsTooComplex)
                        ++batch->TooComplex;
                    if (!found[file].Hits.empty()) {
                        found[file].Path = files[file];
                        batch->Files.push_back(std::move(found[file]));
                    }
                    handOver(false);
                });
        }
        // The search threads have been joined by now, so no lock is needed. Without this call,
        // hits from the last moments would never be shown.
        handOver(true);
        const bool stopped = stop_;
        // Queued after the last batch, so Finished sees the full counts.
        QMetaObject::invokeMethod(
            this, [this, generation, stopped] { Finished(generation, stopped); }, Qt::QueuedConnection);
    });
}

// Only asks the worker to end. The generation stays the same, so what was found so far still
// arrives, and Finished then shows "Stopped".
void TFindInFilesPanel::Stop()
{
    stop_ = true;
    btnStop_->setEnabled(false);
}

// Runs on the window's thread and adds one batch to the tree and the counts.
void TFindInFilesPanel::Receive(std::uint64_t generation, std::shared_ptr<TBatch> batch)
{
    if (generation != generation_)
        return;
    filesSearched_ += batch->FilesSearched;
    tooComplex_ += batch->TooComplex;
    for (TFileHits& file : batch->Files) {
        const QString path = QString::fromStdString(file.Path);
        // Files in the order of their names, however the threads finished them.
        const auto place = std::lower_bound(shownFiles_.begin(), shownFiles_.end(), path);
        auto* fileItem = new QTreeWidgetItem;
        // shownFiles_ is sorted and runs parallel to the top-level rows, so one index serves both.
        // With a.c and c.c shown, b.c gets place 1 in each. Anything that adds or removes rows
        // must keep the two in step.
        twResults_->insertTopLevelItem(static_cast<int>(place - shownFiles_.begin()), fileItem);
        shownFiles_.insert(place, path);
        fileItem->setText(0, QStringLiteral("%1 (%2)").arg(path).arg(file.Hits.size()));
        // The name's bytes as they are: a name that is no valid UTF-8 must still open.
        const QByteArray bytes = QByteArray::fromStdString(file.Path);
        fileItem->setData(0, rrPath, bytes);
        fileItem->setData(0, rrDocument, file.Document);
        fileItem->setData(0, rrLine, qlonglong(0));
        for (const TShownHit& hit : file.Hits) {
            auto* row = new QTreeWidgetItem(fileItem);
            row->setText(0, QStringLiteral("%1:%2:%3").arg(path).arg(hit.Line).arg(QString::fromStdString(hit.Text)));
            row->setData(0, rrPath, bytes);
            row->setData(0, rrLine, qlonglong(hit.Line));
            row->setData(0, rrColumn, hit.Column);
            row->setData(0, rrLength, hit.Length);
            row->setData(0, rrDocument, file.Document);
        }
        fileItem->setExpanded(true);
        ++filesWithHits_;
        matches_ += static_cast<std::int64_t>(file.Hits.size());
    }
    if (running_)
        ShowCounts(QStringLiteral("Searching"));
}

void TFindInFilesPanel::Finished(std::uint64_t generation, bool stopped)
{
    if (generation != generation_)
        return;
    // Posting this message was the worker's last act, so the join returns almost at once.
    if (worker_.joinable())
        worker_.join();
    running_ = false;
    btnStop_->setEnabled(false);
    ShowCounts(stopped ? QStringLiteral("Stopped") : QStringLiteral("Done"));
}

// matches_ counts lines with a match, not single matches, since a line is reported once.
void TFindInFilesPanel::ShowCounts(const QString& state)
{
    QString text = QStringLiteral("%1: %2 lines in %3 files, %4 files searched")
                       .arg(state)
                       .arg(matches_)
                       .arg(filesWithHits_)
                       .arg(filesSearched_);
    if (tooComplex_ > 0)
        text += QStringLiteral("; the pattern is too complex for %1 files").arg(tooComplex_);
    lblProgress_->setText(text);
}

void TFindInFilesPanel::OpenResult(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    // A file's row opens at its first match.
    if (item->data(0, rrLine).toLongLong() == 0 && item->childCount() > 0)
        item = item->child(0);
    // Read as bytes, not from the row's text, which has passed through QString and also holds the
    // count or the line.
    const std::string path = item->data(0, rrPath).toByteArray().toStdString();
    const int index = item->data(0, rrDocument).toInt();
    std::shared_ptr<IEditorDocument> document;
    if (index >= 0 && static_cast<std::size_t>(index) < documents_.size()) {
        // A document closed since the search gives null here, and the row then does nothing.
        document = documents_[static_cast<std::size_t>(index)].lock();
    } else if (index < 0) {
        // The callback returns nothing, so the document is looked up by its name afterwards; if
        // the file did not open, none is found and the method ends below.
        openFile_(path);
        for (int i = 0; DocumentFactory && i < DocumentFactory->DocumentCount() && !document; ++i)
            if (DocumentFactory->DocumentAt(i)->GetFileName() == path)
                document = DocumentFactory->DocumentAt(i);
    }
    auto* editor = dynamic_cast<TEditor*>(document.get());
    if (editor == nullptr || editor->Form() == nullptr)
        return;
    editor->BringToFront();
    returnTo_ = document;
    TVorEdit& edit = editor->Form()->VorEditor();
    const auto line = static_cast<std::int32_t>(
        std::min<qlonglong>(item->data(0, rrLine).toLongLong(), std::max(edit.Lines().Count(), 1)));
    const std::int32_t column = item->data(0, rrColumn).toInt();
    const TPoint start{column, line};
    // Column 5 with length 3 selects from column 5 up to column 8, and the caret stands at the end
    // of the match.
    const TPoint end{column + item->data(0, rrLength).toInt(), line};
    edit.SetCaretAndSelection(end, start, end);
    edit.EnsureCaretVisible(true);
    editor->Form()->VorEditorWidget().setFocus();
}

}  // namespace vor
