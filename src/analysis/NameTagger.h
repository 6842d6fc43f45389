#pragma once

#include "analysis/NameTagging.h"

#include <QString>

#include <memory>

namespace quorbel {

// Tags names with the compromise script bundle in a JavaScriptCore context of
// its own. The context is made and the bundle evaluated on the first call, and
// both are kept; a bundle that fails to load leaves every call empty. Not
// safe for concurrent calls.
class NameTagger final : public NameTagging {
 public:
  explicit NameTagger(QString bundlePath = defaultBundlePath());
  ~NameTagger() override;
  NameTagger(const NameTagger&) = delete;
  NameTagger& operator=(const NameTagger&) = delete;

  QList<NameToken> tagNames(const QString& text) override;

  // tagger.bundle.js in the application's data folder.
  static QString defaultBundlePath();

 private:
  class Script;
  QString bundlePath_;
  std::unique_ptr<Script> script_;  // made on the first call
};

}  // namespace quorbel
