#pragma once
#include <QDialog>

#include "TBrokerLink.h"

class QLabel;
class QLineEdit;
class QSpinBox;

namespace karvelin {

// "Join a class": where the class's broker is and who this station is, as
// the class's administrator handed them out: the broker's host and port,
// the class, the station's name and password, the class's certificate
// authority (CA file), and the trainee's name. A credentials file made for
// the station fills them all. Everything but the password is remembered in
// the settings; the password is read again from the credentials file, or
// typed.
class TClassJoinDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TClassJoinDialog(QWidget* parent = nullptr);

  void Fill(const TClassCredentials& credentials);
  void SetTrainee(const QString& trainee);
  void SetCredentialsFile(const QString& path);
  TClassCredentials Credentials() const;
  QString Trainee() const;
  QString CredentialsFile() const;

  // The remembered fields (the password too, when a credentials file was
  // used and still reads), and remembering them.
  void Recall();
  void Remember() const;

  // What is missing or wrong in `c` for a station to join; empty when good.
  static QString Check(const TClassCredentials& c);
  // A credentials file for a station; none with `error` in words.
  static std::optional<TClassCredentials> ReadFile(const QString& path, QString& error);

  void ShowError(const QString& error);
  // Puts the cursor in the first field still empty.
  void FocusFirstMissing();
  void accept() override;

 private:
  void ChooseFile();
  void ChooseCa();

  QLineEdit* FFile = nullptr;
  QLineEdit* FHost = nullptr;
  QSpinBox* FPort = nullptr;
  QLineEdit* FClass = nullptr;
  QLineEdit* FStation = nullptr;
  QLineEdit* FPassword = nullptr;
  QLineEdit* FCa = nullptr;
  QLineEdit* FTrainee = nullptr;
  QLabel* FError = nullptr;
};

}  // namespace karvelin
