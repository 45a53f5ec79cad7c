#pragma once

#include "rusiancard/guardian.h"

#include <QDate>
#include <QImage>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace Vreo {
namespace Studies {

// The patient's personal data that every study owns. The study file stores
// the identity, birth, address, contact, note, photo and treatment fields;
// the further fields are carried and copied with the record only.
class PersonalInformation
{
public:
    // Treatment start and date 3 today, treatment end today plus two years.
    PersonalInformation();
    ~PersonalInformation() = default;

    // Copies everything but text 1, text 2 and the 16-byte block, which keep
    // their values; the photo is copied deep (or dropped when the other has
    // none) and the guardians are replaced by copies.
    PersonalInformation(const PersonalInformation& other);
    PersonalInformation& operator=(const PersonalInformation& other);

    // Null when there is no photo.
    const QImage* GetPhoto() const { return m_photo.get(); }
    // The record owns the photo from here on; null removes it.
    void SetPhoto(std::unique_ptr<QImage> photo) { m_photo = std::move(photo); }
    // True whenever there is a photo.
    bool OwnsPhoto() const { return m_photo != nullptr; }

    std::wstring patientId;
    std::wstring name;
    std::wstring surname;
    std::wstring pesel; // national identification number
    bool flag1 = false;
    QDate birthDate; // null: not set
    std::wstring birthPlace;
    std::wstring city;
    std::wstring street;
    std::wstring house;
    std::wstring postCode;
    std::wstring phone;
    std::wstring email;
    std::wstring note;
    QDate treatmentStart;
    QDate treatmentEnd;
    bool treatmentCompleted = false;
    // Carried with the record; not stored in study files.
    QDate date3;
    int32_t value1 = 0;
    QDate date4;
    bool flag2 = false;
    std::wstring text1; // not copied
    std::deque<Guardian> guardians;
    std::wstring text2; // not copied
    int32_t values2to6[5] = {0, 0, 0, 0, 0};
    QDate date5;
    int32_t values7and8[2] = {-1, -1};
    QDate date6;
    std::wstring text3;
    int32_t values9and10[2] = {0, 0};
    std::wstring texts4and5[2];
    bool flag3 = false;
    int32_t value11 = 0;
    uint8_t block[16] = {}; // not copied
    int32_t values12and13[2] = {0, 0};
    std::string narrowText1;
    std::wstring texts6to8[3];
    std::string narrowText2;

private:
    void CopyFrom(const PersonalInformation& other);

    std::unique_ptr<QImage> m_photo;
};

} // namespace Studies
} // namespace Vreo
