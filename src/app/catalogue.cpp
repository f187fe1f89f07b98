#include "app/catalogue.h"

#include "platform/house_adverts.h"

namespace pindle {

void bindEverything(Library& library) { HouseAdverts::bind(library); }

} // namespace pindle
