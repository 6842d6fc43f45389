/*
 * Checks that the review window can be read through AT-SPI. The test starts its own Xvfb, launches
 * the gallery's alternatives case with Qt's accessibility bridge forced on, and polls the
 * accessibility tree until every wanted name is found or the tries run out. Names come from
 * accessible names, except for combo boxes, whose identifier is read from the description. Along
 * the way it notes the roles of the create button and the all-day toggle and the title field's
 * text, then ends the gallery before judging. It needs a D-Bus session bus.
 */
#include <QProcess>
#include <QSet>
#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <atspi/atspi.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// An X server of the test's own; it picks a free display and says which, and
// keeps accepting clients when one leaves (no reset).
class XServer {
 public:
  XServer() {
    process_.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    // With -displayfd 1, Xvfb writes the display number it chose to standard output. The display
    // stays empty if nothing arrives within 20 s.
    if (process_.waitForReadyRead(20'000))
      display_ = QStringLiteral(":") + QString::fromUtf8(process_.readLine()).trimmed();
  }
  ~XServer() {
    process_.terminate();
    process_.waitForFinished(5'000);
  }
  const QString& display() const { return display_; }

 private:
  QProcess process_;
  QString display_;
};

template <typename T>
struct GObjectRelease {
  // Accessible drops its reference with g_object_unref when it goes out of scope.
  void operator()(T* object) const { g_object_unref(object); }
};
using Accessible = std::unique_ptr<AtspiAccessible, GObjectRelease<AtspiAccessible>>;

// Takes a string owned by the caller, frees it and returns a copy; null gives an empty QString.
QString text(gchar* owned) {
  const QString converted = owned ? QString::fromUtf8(owned) : QString();
  g_free(owned);
  return converted;
}

QString nameOf(AtspiAccessible* accessible) { return text(atspi_accessible_get_name(accessible, nullptr)); }

// Every accessible below `root`, depth first, to a fixed depth.
void visit(AtspiAccessible* root, int depth, const std::function<void(AtspiAccessible*)>& each) {
  // depth counts levels below root, so 0 visits root only. Each node yields at most 200 children,
  // which bounds very large trees.
  each(root);
  if (depth == 0) return;
  const gint count = atspi_accessible_get_child_count(root, nullptr);
  for (gint index = 0; index < count && index < 200; ++index) {
    const Accessible child(atspi_accessible_get_child_at_index(root, index, nullptr));
    if (child) visit(child.get(), depth - 1, each);
  }
}

// Returns the first application on the desktop with that accessible name, or null. Applications
// passed over are released as the loop moves on.
Accessible findApplication(const QString& name) {
  const Accessible desktop(atspi_get_desktop(0));
  const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
  for (gint index = 0; index < count; ++index) {
    Accessible application(atspi_accessible_get_child_at_index(desktop.get(), index, nullptr));
    if (application && nameOf(application.get()) == name) return application;
  }
  return nullptr;
}

TEST(ReviewWindowAccessibility, ControlsAreFoundByTheirAccessibleNames) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "run under dbus-run-session";
  const XServer x;
  ASSERT_FALSE(x.display().isEmpty()) << "Xvfb did not start";
  // DISPLAY is set before the system environment is read, so the gallery inherits the new display.
  qputenv("DISPLAY", x.display().toUtf8());

  QProcess gallery;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Forces Qt's accessibility bridge on even when no assistive technology is running.
  environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  gallery.setProcessEnvironment(environment);
  gallery.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  gallery.start(QStringLiteral(QUORBEL_REVIEW_GALLERY), {QStringLiteral("alternatives")});
  ASSERT_TRUE(gallery.waitForStarted(10'000));
  ASSERT_EQ(atspi_init(), 0);

  // Bounded wait for the window to register and fill in: 60 tries, 250 ms apart.
  const QSet<QString> wanted = {
      QStringLiteral("titleField"),           QStringLiteral("locationField"),      QStringLiteral("allDayToggle"),
      QStringLiteral("startPickerDate"),      QStringLiteral("endPickerDate"),      QStringLiteral("calendarPicker"),
      QStringLiteral("timeZonePicker"),       QStringLiteral("teamsMeetingToggle"), QStringLiteral("urlField"),
      QStringLiteral("notesEditor"),          QStringLiteral("createEventButton"),  QStringLiteral("Source preview"),
      QStringLiteral("calendarPreviewPanel"),
  };
  QSet<QString> found;
  AtspiRole createRole = ATSPI_ROLE_INVALID;
  AtspiRole allDayRole = ATSPI_ROLE_INVALID;
  QString title;
  // The application is looked up again on each try because it may not have registered yet. The
  // loop ends early once found holds every wanted name.
  for (int attempt = 0; attempt < 60 && !found.contains(wanted); ++attempt) {
    QThread::msleep(250);
    const Accessible application = findApplication(QStringLiteral("quorbel_review_gallery"));
    if (!application) continue;
    visit(application.get(), 25, [&](AtspiAccessible* accessible) {
      // Qt 6.4 names a combo box after its value; its identifier is its description.
      const bool combo = atspi_accessible_get_role(accessible, nullptr) == ATSPI_ROLE_COMBO_BOX;
      const QString name = combo ? text(atspi_accessible_get_description(accessible, nullptr)) : nameOf(accessible);
      // Setting QUORBEL_ATSPI_DUMP prints the role and name of every visited node, to show what
      // the tree holds.
      if (qEnvironmentVariableIsSet("QUORBEL_ATSPI_DUMP")) {
        std::fprintf(stderr, "%d %s\n", atspi_accessible_get_role(accessible, nullptr), qPrintable(name));
      }
      if (!wanted.contains(name)) return;
      found.insert(name);
      const AtspiRole role = atspi_accessible_get_role(accessible, nullptr);
      if (name == QStringLiteral("createEventButton")) createRole = role;
      if (name == QStringLiteral("allDayToggle")) allDayRole = role;
      if (name == QStringLiteral("titleField")) {
        // The text interface is a separate reference, released after the whole text, from 0 to -1,
        // has been read.
        if (AtspiText* field = atspi_accessible_get_text_iface(accessible)) {
          title = text(atspi_text_get_text(field, 0, -1, nullptr));
          g_object_unref(field);
        }
      }
    });
  }
  // The gallery is ended before any expectation runs, so it never outlives a failing test.
  gallery.terminate();
  gallery.waitForFinished(5'000);

  const QStringList missing = (wanted - found).values();
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(createRole, ATSPI_ROLE_PUSH_BUTTON);
  EXPECT_EQ(allDayRole, ATSPI_ROLE_CHECK_BOX);
  // Quarterly planning is the title the gallery's meeting drafts carry.
  EXPECT_EQ(title, QStringLiteral("Quarterly planning"));
}

}  // namespace
