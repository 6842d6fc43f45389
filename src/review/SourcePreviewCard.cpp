/*
 * Shows the image a draft was read from, a line with its recognition confidence and line count,
 * and the recognised raw text. The text stays hidden until the disclosure button is checked. The
 * layout is built once in the constructor from the view model. Only the picture is redone: on each
 * resize, fitImage scales the kept source image to the label's current width.
 */
#include "review/SourcePreviewCard.h"

#include "review/EventReviewViewModel.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorbel {

namespace {

constexpr int pictureHeight = 150;
constexpr int sourceTextHeight = 96;
constexpr float lowConfidence = 0.65f;

}  // namespace

SourcePreviewCard::SourcePreviewCard(const EventReviewViewModel& viewModel, QWidget* parent)
    : ReviewCard(parent),
      image_(viewModel.image()),
      picture_(new QLabel(this)),
      disclosure_(new QToolButton(this)),
      sourceText_(new QPlainTextEdit(this)) {
  const OCRDocument& document = viewModel.document();
  auto* column = new QVBoxLayout(this);
  // The card's 16-pixel margins move into the layout and the frame's own are zeroed, so the
  // padding is applied only once.
  column->setContentsMargins(contentsMargins());
  setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);

  picture_->setAccessibleName(QStringLiteral("Source preview"));
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFixedHeight(pictureHeight);
  // An ignored horizontal size policy with a width floor of 1 lets the label shrink below its
  // current pixmap, so the image can refit when the window narrows.
  picture_->setMinimumWidth(1);
  picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  column->addWidget(picture_);

  auto* facts = new QHBoxLayout;
  auto* confidence = styledLabel(viewModel.confidenceLabel(), TextStyle::caption, this);
  // An average confidence below 0.65 is flagged in orange; at 0.65 or above it takes the secondary
  // colour.
  setTextColor(confidence, document.averageConfidence < lowConfidence ? reviewColors::orange(palette())
                                                                      : reviewColors::secondary(palette()));
  facts->addWidget(confidence);
  facts->addStretch();
  auto* lineCount = styledLabel(viewModel.lineCountLabel(), TextStyle::caption, this);
  setTextColor(lineCount, reviewColors::secondary(palette()));
  facts->addWidget(lineCount);
  column->addLayout(facts);

  disclosure_->setText(QStringLiteral("Source text"));
  disclosure_->setFont(reviewFont(TextStyle::subheadline, QFont::DemiBold));
  disclosure_->setCheckable(true);
  disclosure_->setAutoRaise(true);
  disclosure_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  disclosure_->setArrowType(Qt::RightArrow);
  disclosure_->setAccessibleName(QStringLiteral("Source text"));
  column->addWidget(disclosure_, 0, Qt::AlignLeft);

  sourceText_->setObjectName(QStringLiteral("ocrTextEditor"));
  sourceText_->setAccessibleName(QStringLiteral("ocrTextEditor"));
  sourceText_->setReadOnly(true);
  QFont monospaced = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  monospaced.setPointSizeF(reviewFont(TextStyle::caption).pointSizeF());
  sourceText_->setFont(monospaced);
  // Empty recognised text shows guidance rather than a blank box.
  sourceText_->setPlainText(document.rawText.isEmpty()
                                ? QStringLiteral("No text was detected. You can still create the event manually.")
                                : document.rawText);
  sourceText_->setFixedHeight(sourceTextHeight);
  sourceText_->setVisible(false);
  column->addWidget(sourceText_);

  // The arrow and the text's visibility change together, so the arrow points down exactly while
  // the text is shown.
  connect(disclosure_, &QToolButton::toggled, this, [this](bool expanded) {
    disclosure_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    sourceText_->setVisible(expanded);
  });
}

void SourcePreviewCard::resizeEvent(QResizeEvent* event) {
  ReviewCard::resizeEvent(event);
  fitImage();
}

void SourcePreviewCard::fitImage() {
  // Without an image the label stays empty.
  if (image_.isNull()) return;
  const qreal scale = devicePixelRatioF();
  // The box is in device pixels: the label's width by the fixed height, e.g. 300×150 at ratio 2
  // becomes 600×300.
  const QSize box = QSize(picture_->width(), pictureHeight) * scale;
  QImage fitted = image_.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Tagging the ratio makes the pixmap draw at its logical size while keeping full device
  // resolution.
  fitted.setDevicePixelRatio(scale);
  picture_->setPixmap(QPixmap::fromImage(fitted));
}

}  // namespace quorbel
