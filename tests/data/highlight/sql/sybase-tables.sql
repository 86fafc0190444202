-- Table names are coloured; a table name that is also a word stays a word.
select c.name, o.total
  from customers c join Orders o on o.customer_id = c.id
  join ORDER_LINES l on l.order_id = o.id
 where o.total > 100 and c.name like 'A%'
select * from orders_archive, customer
