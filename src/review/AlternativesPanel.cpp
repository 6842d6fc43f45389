/*
 * Builds a card with a headline and one button for each parse alternative in the draft. The
 * buttons sit in a strip that scrolls sideways with no visible scroll bars, and clicking a button
 * applies its alternative through the view model.
 */
#include "review/AlternativesPanel.h"

#include "review/EventReviewViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quorbel {

AlternativesPanel::AlternativesPanel(EventReviewViewModel& viewModel, QWidget* parent) : ReviewCard(parent) {
  setObjectName(QStringLiteral("alternativesPanel"));
  auto* column = new QVBoxLayout(this);
  // The card's margins move onto the layout and the widget's own margins are set to zero, so the
  // padding is applied once.
  column->setContentsMargins(contentsMargins());
  setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addWidget(styledLabel(QStringLiteral("Alternatives"), TextStyle::headline, this));

  auto* strip = new QWidget;
  auto* buttons = new QHBoxLayout(strip);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(8);
  // The buttons are made only here, so a later change to the draft's alternatives does not rebuild
  // them.
  for (const ParseAlternative& alternative : viewModel.draft().alternatives) {
    auto* button = new QPushButton(alternative.label, strip);
    button->setAccessibleName(alternative.label);
    // The buttons never become the default button, so Enter pressed elsewhere does not trigger
    // them.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, &viewModel,
            [&viewModel, alternative] { viewModel.applyAlternative(alternative); });
    buttons->addWidget(button);
  }
  buttons->addStretch();

  auto* scroller = new QScrollArea(this);
  scroller->setWidget(strip);
  scroller->setWidgetResizable(true);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is fixed to the strip's natural height, so the strip can only move sideways.
  scroller->setFixedHeight(strip->sizeHint().height());
  scroller->viewport()->setAutoFillBackground(false);
  strip->setAutoFillBackground(false);
  column->addWidget(scroller);
}

}  // namespace quorbel
