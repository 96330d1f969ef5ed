#pragma once

// What the kit's own widgets tell a screen reader: the roles and states Qt cannot know (a card is
// a button or a list item, a banner an alert), and the announcement of a banner.

class QWidget;

namespace kit::detail {

/// Gives the kit's cards, pages and banners their accessible roles, states and children; once per
/// process, from their constructors.
void install_accessibility();

/// Announces `alert` (its accessible name and description) as an alert, as Windows announces a
/// notification.
void announce_alert(QWidget* alert);

} // namespace kit::detail
