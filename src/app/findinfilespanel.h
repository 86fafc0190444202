// The Find in Files panel: what to look for and where, the search on a worker thread with its
// progress and a Stop button, and the matching lines grouped by file as they come in.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QDockWidget>

#include "app/filesearch.h"
#include "app/settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vor {

class IEditorDocument;

class TFindInFilesPanel : public QDockWidget {
public:
    // openFile opens a file as a document (or brings it to the front) and may raise.
    TFindInFilesPanel(QWidget* parent, std::function<void(const std::string&)> openFile);
    ~TFindInFilesPanel() override;

    enum TScope : int { fsFolder = 0, fsOpenDocuments = 1 };

    void SetSearchText(const QString& text);
    void SetFolder(const QString& folder);
    // The folder of the active document, unless the user typed one.
    void OfferFolder(const QString& folder);
    void SetNamePatterns(const QString& patterns);
    void SetScope(TScope scope);
    void SetRegularExpression(bool value);
    void SetCaseSensitive(bool value);
    void SetWholeWords(bool value);
    // The choices kept from one run of the program to the next.
    [[nodiscard]] TFindInFilesSettings Settings() const;
    void SetSettings(const TFindInFilesSettings& settings);

    // Starts a search with what the panel shows (stopping one that runs); an invalid pattern is
    // shown in the progress line instead.
    void Start();
    void Stop();
    [[nodiscard]] bool Running() const noexcept { return running_; }
    [[nodiscard]] QString Progress() const;
    [[nodiscard]] QTreeWidget& Results() const noexcept { return *twResults_; }
    // Opens the document of a result row at its match, the match selected.
    void OpenResult(QTreeWidgetItem* item);
    // Puts the keyboard in the search text; Escape later goes back to the active document.
    void FocusSearchText();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TShownHit;
    struct TFileHits;
    struct TBatch;
    void Receive(std::uint64_t generation, std::shared_ptr<TBatch> batch);
    void Finished(std::uint64_t generation, bool stopped);
    void ShowCounts(const QString& state);
    void JoinWorker();

    std::function<void(const std::string&)> openFile_;
    QComboBox* cbFind_;
    QComboBox* cbScope_;
    QLineEdit* edFolder_;
    QLineEdit* edPatterns_;
    QCheckBox* cbRegex_;
    QCheckBox* cbCase_;
    QCheckBox* cbWholeWords_;
    QPushButton* btnFind_;
    QPushButton* btnStop_;
    QLabel* lblProgress_;
    QTreeWidget* twResults_;

    bool folderTyped_ = false;
    bool running_ = false;
    // Results of an earlier run that arrive late are dropped by this.
    std::uint64_t generation_ = 0;
    std::atomic<bool> stop_{false};
    std::thread worker_;
    // The files of the rows shown, in the rows' order.
    std::vector<QString> shownFiles_;
    std::int64_t filesSearched_ = 0;
    std::int64_t filesWithHits_ = 0;
    std::int64_t matches_ = 0;
    std::int64_t tooComplex_ = 0;
    // The open documents a run searched, for opening their results.
    std::vector<std::weak_ptr<IEditorDocument>> documents_;
    // Where Escape sends the keyboard.
    std::weak_ptr<IEditorDocument> returnTo_;
};

}  // namespace vor
