#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Vreo {
namespace Images {

class ExternalImageObserver;

// A picture file in a folder beside the study, with its ImageInfo side file
// (the file's name with ".xml") holding a model name and a description.
// Pixel edits rewrite the file as JPEG; every change is undoable through
// file moves into the temporary folder and ends in ComponentsChanged, then
// PicturesChanged, to every observer (who reload the list).
class ExternalImage
{
public:
    ExternalImage(const std::wstring& path, const std::wstring& name, const std::wstring& description,
                  const std::wstring& model);
    // Hides and deletes the viewer window.
    ~ExternalImage();

    ExternalImage(const ExternalImage&) = delete;
    ExternalImage& operator=(const ExternalImage&) = delete;

    // Appends a non-null observer (not owned).
    void AddObserver(ExternalImageObserver* observer);
    const std::vector<ExternalImageObserver*>& GetObservers() const { return m_observers; }

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetDescription() const { return m_description; }
    const std::wstring& GetPath() const { return m_path; }
    const std::wstring& GetModel() const { return m_model; }

    // The decoded file (format by content), cached; null (logged) when it does not decode.
    QImage* GetImage();
    // 150 pixels high, cached; null when the file does not decode.
    QImage* GetSmallImageVersion();

    // In place, recorded as the inverse operation when asked and observed.
    void MirrorHorizontally(bool withUndo);
    void MirrorVertically(bool withUndo);
    void RotateLeft(bool withUndo);
    void RotateRight(bool withUndo);
    // Backed up into the temporary folder first, always recorded. The new
    // file replaces the old one only once it is fully written.
    void Transform(float angle, bool mirrorHorizontally, bool mirrorVertically);
    void Adjust(int32_t brightness, int32_t contrast, int32_t gamma);
    void ReplaceImage(const QImage* picture);
    // Deletes both files; undoably (moved aside) when the picture is observed.
    void Remove();
    // Renames the file to "<name>.jpg" when that differs ignoring case, and
    // rewrites the ImageInfo file. False, nothing changed, when the target
    // exists or the rename fails.
    bool SetNameAndDescription(const std::wstring& name, const std::wstring& description);
    // The ImageInfo file of the current path from the model and description.
    void WriteImageInfo() const;
    // Replaces the target with an unchanged copy of the file.
    bool SaveToFile(const std::wstring& target) const;

    // The floating viewer of the picture tab: the window is owned.
    void SetViewerWidgets(QWidget* window, QWidget* content);
    QWidget* GetViewerWidget() const { return m_viewerWindow; }
    QWidget* GetViewerContent() const { return m_viewerContent; }

    // The ImageInfo path of a picture file.
    static std::wstring ImageInfoPath(const std::wstring& picturePath);
    // A fresh path in the temporary folder: time stamp, tag and file name
    // (a counter after the stamp when taken already).
    static std::wstring BackupPath(const std::wstring& path, const std::wstring& tag);
    // Writes the picture as JPEG quality 100 to a temporary file beside the
    // path and renames it over; false, the old file untouched, on failure.
    static bool SaveJpeg(const QImage& picture, const std::wstring& path);

private:
    template <typename Edit>
    void EditInPlace(bool withUndo, int32_t inverseKind, Edit edit);
    template <typename Edit>
    void EditBackedUp(Edit edit);
    void Notify();

    std::wstring m_name;
    std::wstring m_description;
    std::wstring m_path;
    std::wstring m_model;
    std::unique_ptr<QImage> m_image;
    std::unique_ptr<QImage> m_smallImage;
    std::vector<ExternalImageObserver*> m_observers; // not owned
    QWidget* m_viewerWindow = nullptr;               // owned
    QWidget* m_viewerContent = nullptr;              // not owned
};

} // namespace Images
} // namespace Vreo
