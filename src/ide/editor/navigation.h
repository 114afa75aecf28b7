// Find Next (the find box's last search again, without opening the box)
// and Go to Line.
#pragma once

namespace oz::ide {

class FindBox;
class Session;

void AttachNavigation(Session& session, FindBox& find);

}  // namespace oz::ide
