/*
 * Each enabling schedules the object's own deactivation `lifetime` seconds later.
 */
#include "preparation/SparklePoint.h"

#include "engine/core/GameObject.h"

void SparklePoint::OnEnable() {
  Invoke("Hide", lifetime, [this] { gameObject()->SetActive(false); });
}
