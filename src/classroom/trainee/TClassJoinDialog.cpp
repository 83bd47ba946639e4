/*
 * Gathers what a station needs to join a class, from typed fields, a credentials file or the
 * settings. All three sources end up in the same widgets: Fill writes them and Credentials reads
 * them back, so the widgets hold the only copy. FFile records whether the values came from a file,
 * and editing a field by hand empties it. accept closes the dialog only when Check finds no
 * problem. A caller runs Recall first, and Remember once the details have proved good.
 */
#include "TClassJoinDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace karvelin {

namespace {

// Serves twice: as the port a new dialog shows, and as Recall's fallback when the settings hold
// none.
constexpr int kDefaultPort = 8883;

// The row has no parent here; the form takes it over in addRow, as the row's layout takes over the
// two widgets. Without the zero margins the edit would not line up with the other fields.
QWidget* WithButton(QLineEdit* edit, QPushButton* button) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit, 1);
  layout->addWidget(button);
  return row;
}

}  // namespace

TClassJoinDialog::TClassJoinDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("ClassJoinDialog");
  setWindowTitle(tr("Join a class"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("Your instructor or the training centre gives you these, or a credentials file "
                              "that holds them all."));
  intro->setWordWrap(true);
  layout->addWidget(intro);
  auto* form = new QFormLayout;
  // Read-only, so a path gets in only through ChooseFile, Recall or SetCredentialsFile. Empty
  // means that the fields stand on their own.
  FFile = new QLineEdit;
  FFile->setObjectName("ClassCredentialsFile");
  FFile->setReadOnly(true);
  FFile->setPlaceholderText(tr("none: the fields below"));
  auto* browse = new QPushButton(tr("Choose…"));
  connect(browse, &QPushButton::clicked, this, &TClassJoinDialog::ChooseFile);
  form->addRow(tr("Credentials file"), WithButton(FFile, browse));
  FHost = new QLineEdit;
  FHost->setObjectName("ClassHost");
  FHost->setPlaceholderText(tr("the instructor's computer, e.g. 192.168.1.10"));
  form->addRow(tr("Broker host"), FHost);
  FPort = new QSpinBox;
  FPort->setObjectName("ClassPort");
  // The box cannot hold 0 or an empty value, so Credentials gives a port from 1 to 65535.
  FPort->setRange(1, 65535);
  FPort->setValue(kDefaultPort);
  form->addRow(tr("Port"), FPort);
  FClass = new QLineEdit;
  FClass->setObjectName("ClassName");
  form->addRow(tr("Class"), FClass);
  FStation = new QLineEdit;
  FStation->setObjectName("ClassStation");
  FStation->setPlaceholderText(tr("e.g. station-07"));
  form->addRow(tr("Station"), FStation);
  FPassword = new QLineEdit;
  FPassword->setObjectName("ClassPassword");
  FPassword->setEchoMode(QLineEdit::Password);
  form->addRow(tr("Password"), FPassword);
  FCa = new QLineEdit;
  FCa->setObjectName("ClassCaFile");
  FCa->setPlaceholderText(tr("the class's certificate authority, ca.crt"));
  auto* ca = new QPushButton(tr("Choose…"));
  connect(ca, &QPushButton::clicked, this, &TClassJoinDialog::ChooseCa);
  form->addRow(tr("CA file"), WithButton(FCa, ca));
  FTrainee = new QLineEdit;
  FTrainee->setObjectName("ClassTrainee");
  FTrainee->setPlaceholderText(tr("as the instructor's record shall name you"));
  form->addRow(tr("Your name"), FTrainee);
  layout->addLayout(form);
  FError = new QLabel;
  FError->setObjectName("ClassJoinError");
  FError->setWordWrap(true);
  FError->setStyleSheet(QStringLiteral("color: #b00000"));
  FError->hide();
  layout->addWidget(FError);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("Join"));
  // OK leads to this class's accept, which may keep the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, &TClassJoinDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TClassJoinDialog::reject);
  layout->addWidget(buttons);
  // Fields changed by hand are no longer the credentials file's.
  for (QLineEdit* edit : {FHost, FClass, FStation, FPassword, FCa})
    connect(edit, &QLineEdit::textEdited, FFile, &QLineEdit::clear);
  // Unlike textEdited, valueChanged also fires when Fill sets the port. The focus test tells the
  // user's change from the program's.
  connect(FPort, &QSpinBox::valueChanged, this, [this] {
    if (FPort->hasFocus()) FFile->clear();
  });
  // Comes last because the size hint counts only the rows already added.
  resize(520, sizeHint().height());
}

// The port is left out since it is never empty. With all fields filled the cursor goes to the
// host.
void TClassJoinDialog::FocusFirstMissing() {
  for (QLineEdit* edit : {FHost, FClass, FStation, FPassword, FCa, FTrainee})
    if (edit->text().isEmpty()) return edit->setFocus();
  FHost->setFocus();
}

// An empty text hides the label, so ShowError({}) takes an old error away.
void TClassJoinDialog::ShowError(const QString& error) {
  FError->setText(error);
  FError->setVisible(!error.isEmpty());
}

// Empty texts overwrite what was there, but a port of 0 keeps the present one; the box would
// otherwise turn it into 1. FFile and the trainee's name are left to the caller.
void TClassJoinDialog::Fill(const TClassCredentials& c) {
  FHost->setText(c.Host);
  if (c.Port > 0) FPort->setValue(c.Port);
  FClass->setText(c.Class);
  FStation->setText(c.User);
  FPassword->setText(c.Password);
  FCa->setText(c.CaFile);
}

void TClassJoinDialog::SetTrainee(const QString& trainee) { FTrainee->setText(trainee); }
// Only notes the path: the file is not read, so the caller fills the fields itself.
void TClassJoinDialog::SetCredentialsFile(const QString& path) { FFile->setText(path); }

// Spaces around a pasted value are dropped, so " station-07 " gives "station-07". The password is
// taken as typed, since spaces may belong to it.
TClassCredentials TClassJoinDialog::Credentials() const {
  TClassCredentials c;
  c.Host = FHost->text().trimmed();
  c.Port = FPort->value();
  c.Class = FClass->text().trimmed();
  c.Role = QStringLiteral("station");
  c.User = FStation->text().trimmed();
  c.Password = FPassword->text();
  c.CaFile = FCa->text().trimmed();
  return c;
}

QString TClassJoinDialog::Trainee() const { return FTrainee->text().trimmed(); }
QString TClassJoinDialog::CredentialsFile() const { return FFile->text(); }

// Reports the first problem only, in the order of the fields. TTraineeStation::Join calls it too,
// for details that never passed through the dialog.
QString TClassJoinDialog::Check(const TClassCredentials& c) {
  if (c.Host.isEmpty()) return tr("Say where the class's broker is (its host).");
  if (c.Class.isEmpty()) return tr("Say which class to join.");
  if (c.User.isEmpty()) return tr("Say which station this is.");
  if (c.Password.isEmpty()) return tr("The station's password is missing.");
  if (c.CaFile.isEmpty()) return tr("The class's CA file is missing: without it the broker cannot be trusted.");
  // A folder of that name fails here as well; what the file contains is not looked at.
  if (!QFileInfo(c.CaFile).isFile()) return tr("The CA file %1 is not there.").arg(QDir::toNativeSeparators(c.CaFile));
  return {};
}

std::optional<TClassCredentials> TClassJoinDialog::ReadFile(const QString& path, QString& error) {
  std::optional<TClassCredentials> c = TClassCredentials::Read(path, error);
  if (!c) {
    // error goes in as Read's reason and comes out wrapped in a full sentence. Both values are
    // given to one arg call, so a "%2" inside the path is not replaced.
    error = tr("%1 is not a station's credentials file: %2").arg(QDir::toNativeSeparators(path), error);
    return std::nullopt;
  }
  // A file can read well and still belong to another role in the class.
  if (c->Role != QLatin1String("station")) {
    error = tr("%1 holds the credentials of the class's %2, not of a station.")
                .arg(QDir::toNativeSeparators(path), c->Role.isEmpty() ? tr("unknown role") : c->Role);
    return std::nullopt;
  }
  return c;
}

// Cancelling gives an empty path and changes nothing. A file that fails leaves the fields and the
// former path alone and shows only the error. The path is set after Fill, because the port's
// handler may clear it.
void TClassJoinDialog::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Station's credentials file"), FFile->text(),
                                                    tr("Credentials (*.conf);;All files (*)"));
  if (path.isEmpty()) return;
  QString error;
  if (const std::optional<TClassCredentials> c = ReadFile(path, error)) {
    Fill(*c);
    FFile->setText(path);
    ShowError({});
  } else {
    ShowError(error);
  }
}

void TClassJoinDialog::ChooseCa() {
  const QString path = QFileDialog::getOpenFileName(this, tr("The class's certificate authority"), FCa->text(),
                                                    tr("Certificates (*.crt *.pem);;All files (*)"));
  if (!path.isEmpty()) FCa->setText(path);
}

// Returning without the base call keeps the dialog open, with the problem shown and the fields as
// typed.
void TClassJoinDialog::accept() {
  const QString problem = Check(Credentials());
  if (!problem.isEmpty()) return ShowError(problem);
  QDialog::accept();
}

// Expects a fresh dialog, with FFile still empty. A remembered file that no longer reads is passed
// over silently in favour of the single fields.
void TClassJoinDialog::Recall() {
  QSettings s;
  s.beginGroup(QStringLiteral("Class"));
  const QString file = s.value(QStringLiteral("credentials")).toString();
  QString ignored;
  if (!file.isEmpty())
    if (const std::optional<TClassCredentials> c = ReadFile(file, ignored)) {
      Fill(*c);
      FFile->setText(file);
    }
  // Covers both cases, no file remembered and one that failed. The password stays empty here, as
  // it is not in the settings.
  if (FFile->text().isEmpty()) {
    TClassCredentials c;
    c.Host = s.value(QStringLiteral("host")).toString();
    c.Port = s.value(QStringLiteral("port"), kDefaultPort).toInt();
    c.Class = s.value(QStringLiteral("class")).toString();
    c.User = s.value(QStringLiteral("station")).toString();
    c.CaFile = s.value(QStringLiteral("cafile")).toString();
    Fill(c);
  }
  FTrainee->setText(s.value(QStringLiteral("trainee")).toString());
}

// The fields are stored even when a file filled them, so that Recall has something to show if the
// file is gone. Group and key names must match Recall's.
void TClassJoinDialog::Remember() const {
  QSettings s;
  s.beginGroup(QStringLiteral("Class"));
  const TClassCredentials c = Credentials();
  s.setValue(QStringLiteral("credentials"), FFile->text());
  s.setValue(QStringLiteral("host"), c.Host);
  s.setValue(QStringLiteral("port"), c.Port);
  s.setValue(QStringLiteral("class"), c.Class);
  s.setValue(QStringLiteral("station"), c.User);
  s.setValue(QStringLiteral("cafile"), c.CaFile);
  s.setValue(QStringLiteral("trainee"), Trainee());
}

}  // namespace karvelin
