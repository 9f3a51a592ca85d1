// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "script/colour_patterns.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace vexlume {

class ColourList;
class PatternPreview;

// Colour names: the pattern, the colours in order (a click on a swatch adds one; Backspace or
// Clear takes them out) and the first three name lines as they will be coloured. It keeps its
// choices from one use to the next.
class ColourNamesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ColourNamesDialog(QWidget *parent = nullptr);

    // The name lines the preview shows, as they are now.
    void setPreviewLines(std::vector<std::u16string> lines);
    // How many name lines OK will colour, those of a selection or of the whole script: the steps
    // the description weighs a pattern against.
    void setNameLineCount(std::size_t count, bool selection);
    // The choices made, with a seed for Random that the preview shows too.
    PatternOptions options() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void addColour(char16_t digit);
    void takeLastColour();
    void coloursChanged();
    void fitContents();

    QComboBox *pattern_ = nullptr;
    ColourList *colours_ = nullptr;
    QWidget *strip_ = nullptr; // the colours' rows, scrolled past a few
    QLabel *effect_ = nullptr; // what the pattern will do with this script
    PatternPreview *preview_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
    std::vector<std::u16string> previewLines_;
    std::size_t nameLines_ = 0;
    bool selection_ = false;
    std::u16string digits_ = PatternOptions().colours;
    std::uint32_t seed_ = 0;
};

} // namespace vexlume
