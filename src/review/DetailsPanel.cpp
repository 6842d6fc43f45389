/*
 * Edits the draft's URL and notes. Each field writes to the view model as the user types. refresh
 * copies the view model back into any field that differs, leaving a focused URL field alone; it
 * runs at construction and each time URL editing finishes.
 */
#include "review/DetailsPanel.h"

#include "review/EventReviewViewModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quorbel {

namespace {
constexpr int notesHeight = 100;
}

DetailsPanel::DetailsPanel(EventReviewViewModel& viewModel, QWidget* parent)
    : ReviewCard(parent),
      viewModel_(viewModel),
      urlField_(new QLineEdit(this)),
      notesEditor_(new QPlainTextEdit(this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(contentsMargins());
  setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(styledLabel(QStringLiteral("Details"), TextStyle::headline, this));

  urlField_->setPlaceholderText(QStringLiteral("Optional"));
  urlField_->setObjectName(QStringLiteral("urlField"));
  urlField_->setAccessibleName(QStringLiteral("urlField"));
  notesEditor_->setObjectName(QStringLiteral("notesEditor"));
  notesEditor_->setAccessibleName(QStringLiteral("notesEditor"));
  notesEditor_->setFixedHeight(notesHeight);
  notesEditor_->setTabChangesFocus(true);

  for (auto [caption, field] : {std::pair<QString, QWidget*>{QStringLiteral("URL"), urlField_},
                                std::pair<QString, QWidget*>{QStringLiteral("Notes"), notesEditor_}}) {
    auto* group = new QVBoxLayout;
    group->setSpacing(7);
    auto* label = styledLabel(caption, TextStyle::caption, this);
    label->setBuddy(field);
    group->addWidget(label);
    group->addWidget(field);
    column->addLayout(group);
  }

  // textEdited fires only for user edits, so refresh's own setText is not written back.
  connect(urlField_, &QLineEdit::textEdited, &viewModel_, &EventReviewViewModel::setURL);
  // When editing finishes, the field is reset to the view model's urlText.
  connect(urlField_, &QLineEdit::editingFinished, this, &DetailsPanel::refresh);
  connect(notesEditor_, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged also fires for setPlainText, so the comparison keeps refresh's own write from
    // being sent back to the view model.
    if (notesEditor_->toPlainText() != viewModel_.draft().notes) viewModel_.setNotes(notesEditor_->toPlainText());
  });
  refresh();
}

void DetailsPanel::refresh() {
  // A focused URL field is skipped so that text being typed is not replaced.
  if (!urlField_->hasFocus() && urlField_->text() != viewModel_.urlText()) urlField_->setText(viewModel_.urlText());
  // The comparison avoids setPlainText when the text is the same, because setPlainText resets the
  // cursor and the undo history.
  if (notesEditor_->toPlainText() != viewModel_.draft().notes) notesEditor_->setPlainText(viewModel_.draft().notes);
}

}  // namespace quorbel
