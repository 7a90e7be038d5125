// The tab "Interfejs_YV" of the external-data window: the buffer-lane
// settings from its check boxes and cycle edit, and the radio group that
// shows the group box of fixed buffer capacities or "Bufory dowolne ".
#pragma once

class QWidget;

void PodlaczZakladkeYV(QWidget& okno);
