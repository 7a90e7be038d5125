// A tool of the external-data window wired to its command: enabled, and a
// click runs the command unless another one is running.
#pragma once
#include <functional>

class QObject;
class QPushButton;

void PodlaczPolecenie(QObject* kontekst, QPushButton* przycisk, const std::function<void()>& polecenie);
