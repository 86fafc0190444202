// Settings → Preferences: every choice the editors and the window keep, in one dialog.
#pragma once

#include <functional>

#include <QDialog>
#include <QString>

#include "app/settings.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QSpinBox;

namespace vor {

// The choices the dialog shows, each from the one place the program keeps it.
struct TPreferences {
    TViewSettings View;
    bool ShowLineNumbers = false;
    TIndentSettings Indent;
    TSaveSettings Save;
    TFileSafety Safety;
    bool ReopenSession = true;

    friend bool operator==(const TPreferences&, const TPreferences&) = default;
};

class TPreferencesDialog : public QDialog {
public:
    // OK and Apply hand the choices to apply; Cancel leaves what Apply applied.
    TPreferencesDialog(const TPreferences& shown, std::function<void(const TPreferences&)> apply, QWidget* parent);

    [[nodiscard]] TPreferences Chosen() const;

private:
    void CreateControls();
    void Show(const TPreferences& preferences);
    void ApplyChosen();

    TPreferences shown_;
    QString familyShown_;
    int sizeShown_ = 0;
    std::function<void(const TPreferences&)> apply_;
    QFontComboBox* font_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    QComboBox* colourScheme_ = nullptr;
    QSpinBox* tabWidth_ = nullptr;
    QComboBox* indentWith_ = nullptr;
    QSpinBox* indentWidth_ = nullptr;
    QCheckBox* detectIndent_ = nullptr;
    QCheckBox* lineNumbers_ = nullptr;
    QCheckBox* wordWrap_ = nullptr;
    QCheckBox* currentLine_ = nullptr;
    QCheckBox* brackets_ = nullptr;
    QCheckBox* blanks_ = nullptr;
    QCheckBox* rightEdge_ = nullptr;
    QSpinBox* rightEdgeColumn_ = nullptr;
    QCheckBox* stripBlanks_ = nullptr;
    QCheckBox* finalBreak_ = nullptr;
    QCheckBox* watchFiles_ = nullptr;
    QCheckBox* crashRecovery_ = nullptr;
    QSpinBox* recoveryInterval_ = nullptr;
    QCheckBox* reopenSession_ = nullptr;
};

}  // namespace vor
