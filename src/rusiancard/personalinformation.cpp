// PersonalInformation and Guardian: construction, copy and equality.
#include "rusiancard/personalinformation.h"

namespace Vreo {
namespace Studies {

bool Guardian::operator==(const Guardian& other) const
{
    return firstName == other.firstName && lastName == other.lastName && pesel == other.pesel &&
           idCardType == other.idCardType && idCardNumber == other.idCardNumber && phone == other.phone &&
           email == other.email;
}

PersonalInformation::PersonalInformation()
    : treatmentStart(QDate::currentDate()), treatmentEnd(QDate::currentDate().addYears(2)),
      date3(QDate::currentDate())
{
}

PersonalInformation::OwnedPhoto::OwnedPhoto(const OwnedPhoto& other)
    : image(other.image ? std::make_unique<QImage>(other.image->copy()) : nullptr)
{
}

PersonalInformation::OwnedPhoto& PersonalInformation::OwnedPhoto::operator=(const OwnedPhoto& other)
{
    if (this != &other)
        image = other.image ? std::make_unique<QImage>(other.image->copy()) : nullptr;
    return *this;
}

} // namespace Studies
} // namespace Vreo
