// SPDX-FileCopyrightText: 2026 Vexlume Team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colour_names_dialog.h"

#include "files/messages.h"
#include "platform/picture_box.h"
#include "script/colour_palette.h"
#include "ui/accessible_roles.h"
#include "ui/coloured_name.h"
#include "ui/swatch_box.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <random>

namespace vexlume {

namespace {

constexpr int kSwatch = 25;
constexpr int kSquare = 18;
constexpr int kPadding = 8;
constexpr int kCell = kSquare + 4; // a chosen colour's square and the room its code takes
constexpr int kRow = kSquare + 16;
constexpr int kMostRows = 4; // of chosen colours shown at once; more scroll

QColor colourOfCode(char16_t digit) {
    return QColor(QRgb(colourOfDigit(digit).value_or(0xFFFFFF)));
}

QString codes(const std::u16string &digits) {
    QString text;
    for (char16_t digit : digits)
        text += QLatin1Char('^') + QChar(digit);
    return text;
}

// The colours of codes in words, as their swatches are named: "red, dark red".
QString colourWords(const std::u16string &digits) {
    QStringList words;
    for (char16_t digit : digits)
        if (const ColourSwatch *swatch = swatchOfDigit(digit))
            words << QCoreApplication::translate(swatch->colourName.context,
                                                 swatch->colourName.source);
    return words.join(QStringLiteral(", "));
}

} // namespace

// The colours chosen, in order: a small square of each, with its code, in as many rows as they
// take at the width given; read as text.
class ColourList : public QWidget {
public:
    explicit ColourList(QWidget *parent)
        : QWidget(parent) {
        announceAsText(this);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    void setDigits(const std::u16string &digits) {
        digits_ = digits;
        setAccessibleName(digits.empty()
                              ? ColourNamesDialog::tr("Colours: none")
                              : ColourNamesDialog::tr("Colours: %1").arg(colourWords(digits)));
        updateGeometry();
        update();
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const int columns = columnsIn(width);
        return kRow * std::max(1, int((digits_.size() + columns - 1) / columns));
    }
    QSize sizeHint() const override { return {10 * kCell, heightForWidth(10 * kCell)}; }
    QSize minimumSizeHint() const override { return {kCell, kRow}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont small = font();
        small.setPointSizeF(7);
        painter.setFont(small);
        const int columns = columnsIn(width());
        for (std::size_t i = 0; i < digits_.size(); ++i) {
            const int x = int(i % columns) * kCell + 2, y = int(i / columns) * kRow;
            painter.fillRect(x, y + 2, kSquare, kSquare, colourOfCode(digits_[i]));
            painter.setPen(Qt::white);
            painter.drawText(QRect(x - 2, y + kSquare + 3, kCell, 12), Qt::AlignCenter,
                             codes(std::u16string(1, digits_[i])));
        }
    }

private:
    static int columnsIn(int width) { return std::max(1, width / kCell); }

    std::u16string digits_;
};

// The chosen colours' rows, up to a few; past them they scroll, so that the window stays on the
// screen, with the last one in view. A scroll bar makes it a stop of Tab, for its arrow keys.
class ColourStrip : public QScrollArea {
public:
    ColourStrip(ColourList *list, QWidget *parent)
        : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setWidget(list);
        setSizePolicy(list->sizePolicy());
        setFocusPolicy(Qt::NoFocus);
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
            verticalScrollBar()->setValue(most);
            setFocusPolicy(most > 0 ? Qt::StrongFocus : Qt::NoFocus);
        });
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        return std::min(widget()->heightForWidth(width), kMostRows * kRow);
    }
    QSize sizeHint() const override {
        const int width = widget()->sizeHint().width();
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return widget()->minimumSizeHint(); }
};

// The first name lines as the pattern will colour them, on the name preview's grey; a name too
// long for the view ends in "…".
class PatternPreview : public QWidget {
public:
    explicit PatternPreview(QWidget *parent)
        : QWidget(parent) {
        QFont large = font();
        large.setPointSizeF(14);
        setFont(large);
        setMinimumHeight(3 * QFontMetrics(large).height() + 2 * kPadding + 6);
    }
    void showLines(const std::vector<std::u16string> &lines, const PatternOptions &options) {
        shown_.clear();
        std::u16string text;
        for (const std::u16string &line : lines)
            text.append(line).append(u"\n");
        const std::u16string coloured = colourNameLines(text, options).text;
        for (const std::u16string &line : firstNameLines(coloured, 3))
            if (const std::optional<std::size_t> start = nameStart(line))
                shown_.push_back(colourNameStart(std::u16string_view(line).substr(*start),
                                                 ColouredName::kMostShown));
        layOut();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(kNameBackground));
        qreal y = kPadding;
        for (const ColouredName &name : names_) {
            name.paint(painter, QPointF(kPadding, y));
            y += name.size().height() + 2;
        }
    }
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        layOut();
    }

private:
    void layOut() {
        names_.clear();
        QStringList plain;
        for (const NameStart &name : shown_) {
            names_.emplace_back(name.spans, font(), nullptr,
                                NameFit{qreal(width() - 2 * kPadding), name.cut});
            plain << names_.back().plainText();
        }
        setAccessibleName(plain.join(QLatin1Char('\n')));
        update();
    }

    std::vector<NameStart> shown_;
    std::vector<ColouredName> names_;
};

ColourNamesDialog::ColourNamesDialog(QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral(" ") + tr("Colour names"));
    setObjectName(QStringLiteral("colourNames"));
    auto *layout = new QVBoxLayout(this);

    auto *patternLabel = new QLabel(tr("&Pattern"), this);
    pattern_ = new QComboBox(this);
    pattern_->setObjectName(QStringLiteral("pattern"));
    for (const PatternEntry &entry : kPatterns)
        pattern_->addItem(QCoreApplication::translate(entry.caption.context, entry.caption.source),
                          int(entry.pattern));
    patternLabel->setBuddy(pattern_);
    layout->addWidget(patternLabel);
    layout->addWidget(pattern_);

    layout->addWidget(new QLabel(tr("Colours, in order (a click adds one)"), this));
    auto *swatches = new QHBoxLayout;
    for (const ColourSwatch &swatch : kPalette) {
        PictureBox *box = makeSwatchBox(swatch, QSize(kSwatch, kSwatch),
                                        tr("Adds its colour to the end of the list"), this);
        box->setFixedSize(kSwatch, kSwatch);
        connect(box, &PictureBox::clicked, this,
                [this, digit = swatch.code[1]] { addColour(digit); });
        swatches->addWidget(box);
    }
    swatches->addStretch();
    layout->addLayout(swatches);

    auto *list = new QHBoxLayout;
    colours_ = new ColourList(this);
    colours_->setObjectName(QStringLiteral("colours"));
    auto *clear = new QPushButton(tr("C&lear"), this);
    clear->setObjectName(QStringLiteral("clear"));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] {
        digits_.clear();
        coloursChanged();
    });
    strip_ = new ColourStrip(colours_, this);
    list->addWidget(strip_, 1);
    list->addWidget(clear, 0, Qt::AlignTop);
    layout->addLayout(list);

    effect_ = new QLabel(this);
    effect_->setObjectName(QStringLiteral("effect"));
    effect_->setWordWrap(true);
    layout->addWidget(effect_);

    layout->addWidget(new QLabel(tr("The first three names"), this));
    preview_ = new PatternPreview(this);
    preview_->setObjectName(QStringLiteral("preview"));
    layout->addWidget(preview_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);

    connect(pattern_, &QComboBox::currentIndexChanged, this, &ColourNamesDialog::coloursChanged);
    // A shortcut, not a key press of the dialog, so that the pattern box does not take it as a
    // search; a text field still takes it for its own.
    auto *takeOut = new QShortcut(QKeySequence(Qt::Key_Backspace), this);
    takeOut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(takeOut, &QShortcut::activated, this, &ColourNamesDialog::takeLastColour);
    seed_ = std::random_device{}();
    coloursChanged();
}

void ColourNamesDialog::setPreviewLines(std::vector<std::u16string> lines) {
    previewLines_ = std::move(lines);
    seed_ = std::random_device{}(); // a new draw for each use
    coloursChanged();
}

void ColourNamesDialog::setNameLineCount(std::size_t count, bool selection) {
    nameLines_ = count;
    selection_ = selection;
    coloursChanged();
}

PatternOptions ColourNamesDialog::options() const {
    return {ColourPattern(pattern_->currentData().toInt()), digits_, seed_};
}

// Each use starts where the first one did: in the pattern box, with Enter for OK.
void ColourNamesDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    pattern_->setFocus(Qt::OtherFocusReason);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    fitContents();
}

void ColourNamesDialog::addColour(char16_t digit) {
    digits_ += digit;
    coloursChanged();
}

void ColourNamesDialog::takeLastColour() {
    if (!digits_.empty())
        digits_.pop_back();
    coloursChanged();
}

void ColourNamesDialog::coloursChanged() {
    colours_->setDigits(digits_);
    strip_->updateGeometry(); // its height follows the list's
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!digits_.empty());
    effect_->setVisible(!digits_.empty()); // no empty line where it stands
    if (digits_.empty()) {
        effect_->clear();
        preview_->showLines({}, {});
    } else {
        const std::size_t letters = previewLines_.empty() ? 0 : nameLetters(previewLines_.front());
        effect_->setText(QString::fromStdU16String(
            messages::patternEffect(options(), letters, nameLines_, selection_)));
        preview_->showLines(previewLines_, options());
    }
    fitContents();
}

// The description and the strip of colours wrap, so the height they need follows the pattern and
// the colours: the window takes the height its contents need at its width, no more, no less.
void ColourNamesDialog::fitContents() {
    if (!isVisible())
        return; // the first show sizes it to its contents; each later one comes here
    layout()->activate();
    resize(width(), std::max(minimumHeight(), layout()->totalHeightForWidth(width())));
}

} // namespace vexlume
