/*
 * Loads a JavaScript bundle into a JavaScriptCore context, looks up QuorbelTagger.tag and calls it
 * with a text to get name spans back as JSON. Script owns the context and the function through
 * GObject smart pointers. NameTagger builds the Script on the first tagNames call and reuses it,
 * and tokensFromAnswer turns each span of the JSON into a NameToken.
 */
#include "analysis/NameTagger.h"

#include "core/ApplicationData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <jsc/jsc.h>

#include <utility>

namespace quorbel {

namespace {

// Unrefs a GObject when its unique_ptr drops it, so JSC objects taken here are released with their
// pointer.
template <typename T>
struct GObjectDeleter {
  void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

// Frees strings that GLib allocated, such as the JSON text from jsc_value_to_json.
struct GFreeDeleter {
  void operator()(char* text) const { g_free(text); }
};

// An exception left on the context means the evaluation gave no usable value.
bool tookException(JSCContext* context) {
  if (jsc_context_get_exception(context) == nullptr) return false;
  // Clearing it keeps a stale exception from making the next call look failed.
  jsc_context_clear_exception(context);
  return true;
}

NameKind kindNamed(const QString& name) {
  if (name == u"place") return NameKind::placeName;
  if (name == u"organization") return NameKind::organizationName;
  // Any other kind string, or a missing one that reads as empty, maps to none.
  return NameKind::none;
}

// The script answers [[start, length, kind], ...]; tokens that do not lie
// inside the text are left out.
QList<NameToken> tokensFromAnswer(const QByteArray& json, const QString& text) {
  QList<NameToken> tokens;
  const QJsonDocument document = QJsonDocument::fromJson(json);
  for (const QJsonValue& entry : document.array()) {
    const QJsonArray fields = entry.toArray();
    if (fields.size() != 3) continue;
    const qint64 start = fields.at(0).toInteger(-1);
    const qint64 length = fields.at(1).toInteger(-1);
    // Spans are checked against the text's UTF-16 size: with a 10-unit text, [8, 3] ends at 11 and
    // is dropped.
    if (start < 0 || length <= 0 || start + length > text.size()) continue;
    tokens.append({text.mid(start, length), start, kindNamed(fields.at(2).toString())});
  }
  return tokens;
}

}  // namespace

class NameTagger::Script {
 public:
  explicit Script(const QString& bundlePath) : context_(jsc_context_new()) {
    QFile file(bundlePath);
    // Each early return leaves tag_ empty, so every later tag call returns an empty list.
    if (!context_ || !file.open(QIODevice::ReadOnly)) return;
    const QByteArray source = file.readAll();
    // The bundle's own result is unused; it is evaluated only to define QuorbelTagger.
    GObjectPtr<JSCValue> ignored(jsc_context_evaluate(context_.get(), source.constData(), source.size()));
    if (tookException(context_.get())) return;
    GObjectPtr<JSCValue> tagger(jsc_context_get_value(context_.get(), "QuorbelTagger"));
    if (!jsc_value_is_object(tagger.get())) return;
    GObjectPtr<JSCValue> tag(jsc_value_object_get_property(tagger.get(), "tag"));
    if (jsc_value_is_function(tag.get())) tag_ = std::move(tag);
  }

  QList<NameToken> tag(const QString& text) {
    if (!tag_) return {};
    const QByteArray utf8 = text.toUtf8();
    GBytes* bytes = g_bytes_new(utf8.constData(), utf8.size());
    GObjectPtr<JSCValue> argument(jsc_value_new_string_from_bytes(context_.get(), bytes));
    g_bytes_unref(bytes);
    GObjectPtr<JSCValue> answer(jsc_value_function_call(tag_.get(), JSC_TYPE_VALUE, argument.get(), G_TYPE_NONE));
    if (tookException(context_.get()) || !answer) return {};
    std::unique_ptr<char, GFreeDeleter> json(jsc_value_to_json(answer.get(), 0));
    if (!json) return {};
    return tokensFromAnswer(QByteArray(json.get()), text);
  }

 private:
  GObjectPtr<JSCContext> context_;
  GObjectPtr<JSCValue> tag_;  // QuorbelTagger.tag, absent when loading failed
};

NameTagger::NameTagger(QString bundlePath) : bundlePath_(std::move(bundlePath)) {}

NameTagger::~NameTagger() = default;

QList<NameToken> NameTagger::tagNames(const QString& text) {
  // The bundle is read and evaluated only when tagging is first asked for, and a failed load is
  // kept, not retried.
  if (!script_) script_ = std::make_unique<Script>(bundlePath_);
  return script_->tag(text);
}

QString NameTagger::defaultBundlePath() {
  return QDir(applicationDataDirectory()).filePath(QStringLiteral("tagger.bundle.js"));
}

}  // namespace quorbel
