// PersonalInformation and Guardian: construction, copy and equality.
#include "rusiancard/personalinformation.h"

#include <algorithm>
#include <iterator>

namespace Vreo {
namespace Studies {

bool Guardian::operator==(const Guardian& other) const
{
    return firstName == other.firstName && lastName == other.lastName && pesel == other.pesel &&
           idCardType == other.idCardType && idCardNumber == other.idCardNumber && phone == other.phone &&
           email == other.email;
}

// The end is counted with addYears, which turns 29 February into 28 February when the target year
// has no such day. The dates not listed here, such as birthDate, stay null.
PersonalInformation::PersonalInformation()
    : treatmentStart(QDate::currentDate()), treatmentEnd(QDate::currentDate().addYears(2)),
      date3(QDate::currentDate())
{
}

// Runs the default constructor first, so that text1, text2 and block, which CopyFrom leaves alone,
// hold their defaults in the new object; the dates it sets are then overwritten.
PersonalInformation::PersonalInformation(const PersonalInformation& other) : PersonalInformation()
{
    CopyFrom(other);
}

PersonalInformation& PersonalInformation::operator=(const PersonalInformation& other)
{
    // Without this test a self-assignment would run std::copy onto its own source range, which the
    // standard does not allow, and would duplicate the photo for nothing.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

// Copies field by field, since the unique_ptr member rules out a defaulted copy; a field added to
// the class is lost in copies until it gets a line here.
void PersonalInformation::CopyFrom(const PersonalInformation& other)
{
    patientId = other.patientId;
    name = other.name;
    surname = other.surname;
    pesel = other.pesel;
    flag1 = other.flag1;
    birthDate = other.birthDate;
    birthPlace = other.birthPlace;
    city = other.city;
    street = other.street;
    house = other.house;
    postCode = other.postCode;
    phone = other.phone;
    email = other.email;
    note = other.note;
    // The new image is built in full before the assignment deletes the old one, so a pointer from
    // an earlier GetPhoto call is no longer valid afterwards.
    m_photo = other.m_photo ? std::make_unique<QImage>(other.m_photo->copy()) : nullptr;
    treatmentStart = other.treatmentStart;
    treatmentEnd = other.treatmentEnd;
    treatmentCompleted = other.treatmentCompleted;
    date3 = other.date3;
    value1 = other.value1;
    date4 = other.date4;
    flag2 = other.flag2;
    guardians = other.guardians;
    std::copy(std::begin(other.values2to6), std::end(other.values2to6), std::begin(values2to6));
    date5 = other.date5;
    std::copy(std::begin(other.values7and8), std::end(other.values7and8), std::begin(values7and8));
    date6 = other.date6;
    text3 = other.text3;
    std::copy(std::begin(other.values9and10), std::end(other.values9and10), std::begin(values9and10));
    std::copy(std::begin(other.texts4and5), std::end(other.texts4and5), std::begin(texts4and5));
    flag3 = other.flag3;
    value11 = other.value11;
    std::copy(std::begin(other.values12and13), std::end(other.values12and13), std::begin(values12and13));
    narrowText1 = other.narrowText1;
    std::copy(std::begin(other.texts6to8), std::end(other.texts6to8), std::begin(texts6to8));
    narrowText2 = other.narrowText2;
}

} // namespace Studies
} // namespace Vreo
