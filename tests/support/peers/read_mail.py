#!/usr/bin/python3
"""Reads a stored mail with Python's email package and prints what it found as JSON."""
import email
import email.policy
import json
import sys

with open(sys.argv[1], "rb") as f:
    message = email.message_from_binary_file(f, policy=email.policy.default)
parts = []
for part in message.walk():
    if part.is_multipart():
        continue
    entry = {"type": part.get_content_type(), "charset": part.get_content_charset(),
             "filename": part.get_filename()}
    if part.get_content_maintype() == "text":
        entry["text"] = part.get_content()
    else:
        entry["size"] = len(part.get_payload(decode=True))
    parts.append(entry)
print(json.dumps({
    "subject": str(message["Subject"]),
    "from": str(message["From"]),
    "to": str(message["To"]),
    "date": str(message["Date"]),
    "message_id": str(message["Message-ID"]),
    "boundary": message.get_boundary(),
    "defects": [str(d) for d in message.defects],
    "headers": list(message.keys()),
    "parts": parts,
}))
