#pragma once

#include "platform/forms/Button.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/FileList.h"
#include "platform/forms/FilterList.h"
#include "platform/forms/FolderList.h"
#include "platform/forms/Form.h"
#include "platform/forms/StandardControls.h"

#include <QDate>
#include <exception>
#include <functional>

// Where one copy or restore reads and writes, worked out from the two drive lists.
struct ArchivePaths {
    QString programRoot;    // "c:\"
    QString archiveRoot;    // "d:\"
    bool sameDrive = false; // the archive is on the program drive
    bool diskette = false;  // the archive drive is a or b
    QString dataFolder;     // "c:\Talz\Dane_bar\"
    QString archiveFolder;  // "c:\Talz\Archiwum\", "d:\Archiwum\", "a:\Archiwum\"
    QString archiveName;    // NazwaArchiwum of today
    QString copyFolder;     // the dated folder; on a diskette the archive folder itself
};

// "14_05_2003": the folder that every copy of that day goes into.
QString NazwaArchiwum(const QDate& day);

bool isDiskette(const QString& root);

// What the copy and the restore window share: the program side and the archive side with their
// drive, folder and file lists, the progress panel and the buttons, and the list handlers.
class ArchiveWindow : public tz::forms::Form {
    Q_OBJECT
public:
    tz::forms::Label* LabelDysk_katalog_pliki;
    tz::forms::Label* LabelDysk;
    tz::forms::DriveList* Dyski;
    tz::forms::Label* LabelKatalog;
    tz::forms::FolderList* Katalogi;
    tz::forms::Label* LabelPliki;
    tz::forms::FileList* Pliki;
    tz::forms::FilterList* Filtr;
    tz::forms::Label* LabelDyskArchiwum;
    tz::forms::DriveList* DyskDlaArchiwum;
    tz::forms::Label* LabelFolderArchiwum;
    tz::forms::FolderList* KatalogDlaArchiwum;
    tz::forms::Label* LabelPlikiarchiwum;
    tz::forms::FileList* PlikiArchiwum;
    tz::forms::Label* LabelIleMiejsca;
    tz::forms::Label* LabelKomunikat;
    tz::forms::Label* LabelCoKopiuje;
    tz::forms::Label* LabelGdzieKopiuje;
    tz::forms::Label* LabelProcent;
    tz::forms::Label* LabelLicznik;
    tz::forms::ProgressBar* ProgressBar1;
    tz::forms::ProgressBar* ProgressBar2;
    tz::forms::Label* Label0Procent;
    tz::forms::Label* Label100Procent;
    tz::forms::Button* Pomoc;
    tz::forms::Button* Wyjscie;

    // Files whose copy has started since the current copy or restore began, and the bytes all of
    // them hold: the divisor of the overall bar and the measure of completeness.
    int LicznikZbiorow = 0;
    qint64 RozmiarZbiorow = 0;

    void DyskiChange(QObject* Sender);
    void KatalogiChange(QObject* Sender);
    void DyskDlaArchiwumClick(QObject* Sender);
    void KatalogDlaArchiwumChange(QObject* Sender);
    void KatalogDlaArchiwumClick(QObject* Sender);
    void PomocClick(QObject* Sender);

    ArchivePaths archivePaths() const;
    // Puts the archive side back on the program drive's folder Talz; false when that drive or
    // folder cannot be read.
    bool archiveOnProgramDrive();
    // A label in bold: the headings of both windows; the one over the left side is also navy.
    static tz::forms::Label* boldHeading(const QString& text, QWidget* parent);
    // Both bars to 0, the two paths, the counter and the percent emptied.
    void clearProgress();
    // The red banner at a left position with a text.
    void showBanner(int left, const QString& text);
    void hideBanner();
    // Sets a caption and shows it at once: the work runs without returning to the event loop.
    static void setNow(QLabel* label, const QString& text);
    static void setNow(QProgressBar* bar, int percent);
    void lockButtons(QAbstractButton* action, bool blocked);
    // Shows a failure that the window goes on after, in the dialog of an error no handler caught.
    static void showFailure(const std::exception_ptr& failure);
    // Lays out and paints the four lists as they are now: a list lays out its items only at the next
    // turn of the event loop, and painted before that it shows empty for the whole copy.
    void paintLists();
    // The sum of the sizes of the selected files of a list, found in its folder.
    static qint64 selectedSize(const tz::forms::FileList& files);
    // Selects every file of a list with the mask "*.*", but for journals and temporary files.
    static void selectAllFiles(tz::forms::FileList& files);
    // Runs `take` for every file of the list but journals and temporary files, reading the list
    // afresh at each step (a change of diskette rereads the folder); stops at the first false.
    static bool forEachArchivedFile(const tz::forms::FileList& files,
                                    const std::function<bool(const QString& name)>& take);

protected:
    explicit ArchiveWindow(QWidget* owner);
    // Places both sides (the archive side first when asked), the banner, the progress panel with
    // its four headings, and the buttons after the window's own action button.
    void layOut(QLabel* archiveHeading, bool archiveOnLeft, const QList<QLabel*>& progressHeadings,
                tz::forms::Button* action);

private:
    QWidget* m_banner = nullptr;
};
