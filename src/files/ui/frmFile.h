// The program's own file chooser: a folder list, a drive list, the files
// of the folder shown that match the filter, a file-name box and a filter
// box. Its purpose names the operation and the caption, and the OK button
// checks and partly carries out the operation; MsgResult tells the caller 1 (OK) or 2 (closed).
#pragma once
#include <QDialog>
#include <QStringList>

#include "commands/GameMenu.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

class frmFile : public QDialog {
    Q_OBJECT
public:
    explicit frmFile(const FileDialogRequest& request, QWidget* owner = nullptr);

    QLabel* lblFolder;
    QTreeView* dirDirectory;
    QLabel* lblDrive;
    QComboBox* drvDrive;
    QLabel* lblFilename;
    QLineEdit* txtFileName;
    QListWidget* filFiles;
    QLabel* lblFiletype;
    QComboBox* cmbFileTypes;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPushButton* cmdCancel;

    // The folder the file list shows, ending in "/".
    QString CurrentFolder() const { return currentFolder_; }
    // Points the folder list and the file list at `folder`.
    void SetFolder(const QString& folder);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    void cmbFileTypes_Click(int index);
    void RefreshFiles();
    void ShowFolderInTree();
    void txtFileName_Change();
    void filFiles_Delete();
    void cmdOK_Click();
    void Form_Unload();

    FileDialogRequest request_;
    QFileSystemModel* folders_;
    QString currentFolder_;
    QStringList patterns_;
    std::string defaultExtension_;
    bool accepted_ = false;
    bool unloaded_ = false;
};
